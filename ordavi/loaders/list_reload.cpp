#include "loaders/list_reload.h"

#include "app/context.h"
#include "app/decoder_version.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "formats/standard_list.h"
#include "image/decoding.h"
#include "image/list_layouts.h"
#include "image/memory_layout.h"
#include "loaders/reload_image_lines.h"
#include "loaders/standard_list_loader.h"
#include "main/unwritten_values.h"
#include "platform/program_folder.h"
#include "texts/file_problem_text.h"
#include "texts/language_suffix.h"

namespace {

// A list by language; none for a language the program does not have.
QString byLanguage(const char* pattern, LanguageForm form, int sprach_index)
{
    if (!isFileLanguage(sprach_index))
        return {};
    return fileForLanguage({QLatin1String(pattern), form}, sprach_index);
}

// The families 0 to 6: the speed-step values of CV70 to CV97 once the list reaches them, and the
// memory layout's name from the image of a read of these families once it reaches line 156.
void takeFamily0to6Values(Context& ctx, int linesRead)
{
    if (linesRead >= 89) {
        for (int cv = 70; cv <= 97; ++cv)
            ctx.editor.fahrstufen_werte[98 - cv] = numberOf(ctx.editor.cv_tabelle(cv, 2));
    }
    const QByteArray& image = ctx.decoder.bild_kopie;
    const int imageFamily = ctx.decoder.bild_familie;
    if (linesRead >= 156 && imageFamily >= 0 && imageFamily <= 6 && image.size() >= 2)
        setDecoderVersion(ctx,
                          layoutText(memoryLayout(imageFamily, quint8(image.at(0)), quint8(image.at(1)))));
}

QStringList familyLines(Context& ctx, int linesRead)
{
    const int family = ctx.decoder.decoder_typ;
    if (family >= 0 && family <= 6) {
        const QStringList lines =
            buildLayout(ctx, layoutTable(ListLayout::Reload0to6), heading70to80(), linesRead);
        takeFamily0to6Values(ctx, linesRead);
        return lines;
    }
    // Without the image of a read of the family the lines show the values the table holds.
    QStringList lines;
    if (family == 7 || family == 8) {
        if (!standart_liste_mv0708(ctx, lines))
            lines = buildLayout(ctx, layoutTable(ListLayout::Mv0708), heading70to80());
    } else if (family == 80) {
        if (!standart_liste_xt(ctx, lines))
            lines = layoutLines(ctx, ListLayout::Receiver);
    }
    return lines;
}

} // namespace

QString reloadListFile(const Context& ctx)
{
    const DecoderState& d = ctx.decoder;
    if (d.versionMessage == 299) {
        if (d.listen_version == 0)
            return QStringLiteral("CV_Standart180.txt");
        return d.listen_version == 1 ? QStringLiteral("CV_Standart180_v1.txt") : QString();
    }
    if (d.listen_version == 0)
        return QStringLiteral("CV_Standart172.txt");
    if (d.listen_version != 1)
        return {};
    const int language = ctx.texts.sprach_index;
    switch (d.decoder_typ) {
    case 1:
        return QStringLiteral("CV_Standart172_v1_5.txt");
    case 2:
        return QStringLiteral("CV_Standart172_v1_6.txt");
    case 4:
    case 5:
    case 6:
        return QStringLiteral("CV_Standart172_Mai10_%1.txt").arg(d.decoder_typ);
    case 7:
        return byLanguage("CV_Standart_mv07%1.txt", LanguageForm::Glued, language);
    case 8:
        return byLanguage("CV_Standart_mv08%1.txt", LanguageForm::Glued, language);
    case 80:
        return byLanguage("CV_Standart_receiver%1.txt", LanguageForm::Lower, language);
    default:
        return {};
    }
}

bool standart_liste_einlesen(Context& ctx, MainControls& haupt)
{
    const QString name = reloadListFile(ctx);
    const QString path = name.isEmpty() ? ctx.editor.standard_datei : programFile(name);
    const FileRead<QStringList> lines = readListLines(path);
    if (!lines) {
        // Worded as the loaders word a list they cannot read.
        showMessage(ctx, loadProblemMessage(ctx, LoadPaths{path, {}, {}}, lines.problem()));
        return false;
    }
    if (lines->size() > kMaxListLines) {
        showMessage(ctx,
                    fileProblemMessage(ctx, FileProblem{path, FileFault::MoreThan256Cvs, kMaxListLines + 1}));
        return false;
    }
    // The rebuilt main list shows no marks and the write-all button goes off: values that wait are
    // let go, once the user agrees.
    if (!mayLoseUnwrittenValues(ctx))
        return false;
    dropUnwrittenValues(ctx.editor.cv_tabelle);
    const int linesRead = int(lines->size());
    EditorState& editor = ctx.editor;
    editor.standard_datei = path;
    for (int n = 1; n <= linesRead; ++n)
        editor.listen_zeilen[n] = lines->at(n - 1);
    editor.cv_anzahl = qMax(linesRead - 1, 0);
    for (int row = 1; row <= editor.cv_anzahl; ++row)
        parseListLine(lines->at(row), editor.cv_tabelle, row, true);

    haupt.clearList();
    for (MainControl label : {MainControl::Programm_Kennung, MainControl::CV_Zeile}) {
        haupt.setCaption(label, QString());
        haupt.setVisible(label, false);
    }
    for (const QString& line : familyLines(ctx, linesRead))
        haupt.addListItem(line);
    haupt.selectCvNummer(0);
    return true;
}
