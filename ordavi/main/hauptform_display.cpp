// Selecting a CV and showing it in the editor: by the chooser, by Enter in the chooser, by a
// double click on the main list and by the search.
#include "app/context.h"
#include "app/shown_text.h"
#include "formats/main_list_lines.h"
#include "formats/number_text.h"
#include "link/schreibe_cv.h"
#include "main/bit_fields.h"
#include "main/explanation_box.h"
#include "main/hauptform.h"
#include "readout/description_again.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <utility>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// The address word of image bytes `high` and `high` + 1 (counted from 1).
int addressWord(const QByteArray& image, int high)
{
    if (image.size() < high + 1)
        return 0;
    return quint8(image.at(high - 1)) * 256 + quint8(image.at(high));
}
} // namespace

void Hauptform::selectCvIndex(int index)
{
    if (index < 0 || index >= CV_Nummer->count())
        return;
    CV_Nummer->setCurrentIndex(index);
    CV_Nummer_Click();
}

void Hauptform::CV_Nummer_Click()
{
    ctx_.editor.anzeige_aktiv = true;
    CV_Wert->setEnabled(true);
    const int index = CV_Nummer->currentIndex();
    if (index < 0 || index + 1 >= CvTable::rows)
        return;
    const int n = index + 1;
    if ((n == 2 || n == 5) && ctx_.decoder.decoder_sublevel < 2) {
        // Whether the decoder takes them is known once it has been read.
        if (ctx_.editor.decoder_gelesen)
            message(var(n == 2 ? 216 : 219) + kCrLf + var(217) + kCrLf + var(218) + kCrLf);
        else
            message(QStringLiteral("CV %1: ").arg(n) + notReadText());
        // The chooser goes back to the CV whose value the fields still show, which the write
        // button writes: CV5 never gets another CV's value.
        CV_Nummer->setCurrentIndex(ctx_.editor.aktuelle_cv - 1);
        return;
    }
    // The boxes are shown, hidden or left below, by the CV's own rules.
    const QScopedValueRollback boxesByTheCv(bitsSetHere_, true);
    ctx_.editor.aktuelle_cv = n;
    const CvTable& table = ctx_.editor.cv_tabelle;
    CV_Fabrik->setText(table(n, 3));
    CV_Wert->setText(table(n, 2));
    showDescription(n);
    const int family = ctx_.decoder.decoder_typ;
    if (family == 80 && n != 7) {
        const bool address = n >= 11 && n <= 14;
        Label3[0]->setVisible(!address);
        CV_Wert->setVisible(!address);
    }
    Einzelne_speichern->setText(singleWriteCaptionOf(n));

    switch (bitBoxesFor(family, ctx_.decoder.variante, ctx_.decoder.firmware_nr, n)) {
    case BitBoxShow::Shown:
        bits_ein();
        showValueBits(leadingInt(CV_Wert->text()));
        bits_zu_wert();
        // The boxes of a CV without a value add up to 0, which is no value of its own.
        if (!holdsCvValue(table(n, 2)))
            CV_Wert->setText(table(n, 2));
        break;
    case BitBoxShow::Hidden:
        bits_aus();
        break;
    case BitBoxShow::Untouched:
        break;
    }
    showAddressMode(n);
    // Also when the box already held the text: the fields now show this CV.
    shownValue_ = CV_Wert->text();
    ctx_.editor.anzeige_aktiv = false;
}

void Hauptform::showDescription(int n)
{
    const CvTable& table = ctx_.editor.cv_tabelle;
    Grenzwert->setText(table(n, 13));
    Bezeichnung->setPlainText(table(n, 4));
    const int family = ctx_.decoder.decoder_typ;
    if ((family >= 0 && family <= 8) || family == 80) {
        const auto pair = [&](int high, int low) {
            return QString::number(leadingInt(table(high, 2)) * 256 + leadingInt(table(low, 2)));
        };
        if (n == 7)
            Bezeichnung->setPlainText(var(847) + QStringLiteral(" = ") +
                                      shownText(ctx_.decoding.ident_feld_b.left(8)));
        else if (n == 11 || n == 12)
            Bezeichnung->setPlainText(table(n, 4) + kCrLf + kCrLf + var(449) + pair(11, 12));
        else if (n == 13 || n == 14)
            Bezeichnung->setPlainText(table(n, 4) + kCrLf + kCrLf + var(450) + pair(13, 14));
    }
    if (table(n, 14) == QStringLiteral("rot"))
        var_Text->setText(n == 22 ? cap(931) + cap(932) : cap(933) + cap(934) + cap(935) + cap(936));
    else
        var_Text->clear();
    showExplanation(n);
    highlightListLine(n);
}

void Hauptform::languageChanged()
{
    const bool describedAgain = describeTableAgain(ctx_);
    const int n = shownCv();
    if (n >= 1 && n < CvTable::rows) {
        showDescription(n);
        // Descriptions that were not read again speak the old language: their boxes stay empty,
        // as the language menu left them.
        if (!describedAgain) {
            Bezeichnung->clear();
            Zusatz_Text->clear();
        }
    }
    // The new language's captions name no CV and no device: the single write names the shown CV
    // (or the speed table it writes), and both buttons the device that was read.
    Einzelne_speichern->setText(singleWriteCaption(Einzelne_speichern->text()));
    Alle_speichern->setText(writeAllCaption(Alle_speichern->text()));
}

int Hauptform::shownCv() const
{
    // The chooser's entry is the CV the fields show. The writes leave aktuelle_cv on the CV they
    // wrote last, which a write-all that stopped does not put back.
    const int index = CV_Nummer->currentIndex();
    return index >= 0 ? index + 1 : ctx_.editor.aktuelle_cv;
}

QString Hauptform::singleWriteCaptionOf(int n) const
{
    if (ctx_.editor.fahrstufen_offen)
        return QStringLiteral("CV %1").arg(n) + cap(930);
    if (onModule())
        return cap(902) + QStringLiteral(" %1 ").arg(n) + cap(903);
    QString middle = QStringLiteral(" %1 ").arg(n);
    if (ctx_.decoder.wartung_nr > 0 && (n == 11 || n == 12))
        middle = QStringLiteral("11, CV12 ");
    else if (ctx_.decoder.wartung_nr > 0 && (n == 13 || n == 14))
        middle = QStringLiteral("13, CV14 ");
    return cap(900) + middle + cap(901);
}

QString Hauptform::singleWriteCaption(const QString& caption) const
{
    // After a speed-table editor the button names the speed table, which it writes.
    if (caption == cap(248) || caption == cap(249))
        return caption;
    return singleWriteCaptionOf(shownCv());
}

QString Hauptform::singleWriteCaption() const
{
    if (ctx_.editor.fahrstufen_uebernommen)
        return cap(onModule() ? 249 : 248);
    return singleWriteCaptionOf(shownCv());
}

bool Hauptform::onModule() const
{
    return ctx_.decoder.decoder_typ >= 80;
}

QString Hauptform::writeAllCaption(const QString& caption) const
{
    // The captions that name the device: the decoder's, and the module's in its place.
    static constexpr std::pair<int, int> named[] = {{873, 995}, {262, 996}};
    for (const auto& [decoder, module] : named) {
        if (caption == cap(decoder) || caption == cap(module))
            return cap(onModule() ? module : decoder);
    }
    return caption;
}

void Hauptform::showExplanation(int n)
{
    if (n == 7) {
        Zusatz_Text->setPlainText(var(16) + QLatin1Char(' ') + shownText(ctx_.decoding.ident_feld_a.left(6)));
        return;
    }
    // The text box shows line breaks of its own; the stored text keeps the program's CR LF.
    Zusatz_Text->setPlainText(
        explanationBoxText(ctx_.editor.erklaerungen, n).replace(kCrLf, QStringLiteral("\n")));
}

void Hauptform::showAddressMode(int n)
{
    const bool addressCv = n >= 11 && n <= 14;
    if (ctx_.decoder.wartung_nr > 0 && addressCv) {
        CV_Nummer->setVisible(false);
        CV_Wert->setVisible(false);
        Label3[0]->setVisible(false);
        Label2->setText(QStringLiteral("Servo"));
        Servo_Addr->setVisible(true);
        Label8->setVisible(true);
        Servo_Addr->setText(QString::number(addressWord(ctx_.link.empfangs_puffer, n <= 12 ? 353 : 355)));
        return;
    }
    if (!addressCv) {
        CV_Nummer->setVisible(true);
        CV_Wert->setVisible(true);
        Label3[0]->setVisible(true);
    }
    Label2->setText(QStringLiteral("CV"));
    Servo_Addr->setVisible(false);
    Label8->setVisible(false);
}

void Hauptform::highlightListLine(int n)
{
    const QStringList lines = listLines();
    // A CV of the speed table has its step line and its CV line: the one highlighted stays, so the
    // list does not jump away from the line the user pointed at. Setting the current line would
    // also scroll the list to it.
    const int current = List1->currentRow();
    if (current >= 0 && current < lines.size() &&
        (cvOfListLine(lines[current]) == n ||
         cvOfStepLine(ctx_, lines[current], current, isStepTableHeading(ctx_, lines.first())) == n))
        return;
    List1->setCurrentRow(listLineOfCv(ctx_, lines, n));
}

void Hauptform::runAction(const std::function<void()>& action)
{
    // While a transaction waits for its reply (a read, write-all's check of the decoder, a series)
    // the window stays responsive, but what the user or a timer starts then is ignored: a read
    // could not start, and a list opened, a table emptied or a write made under the waiting
    // transaction would change the table it works on.
    if (ctx_.link.link_belegt)
        return;
    const bool outermost = actionDepth_ == 0;
    if (outermost)
        beginStep(ctx_);
    ++actionDepth_;
    const auto leave = qScopeGuard([this] { --actionDepth_; });
    action();
    if (outermost)
        highlightListLine(shownCv());
}

void Hauptform::List1_DblClick()
{
    if (ctx_.editor.markierungen)
        return;
    ctx_.editor.anzeige_aktiv = true;
    if (ctx_.editor.gesuchte_cv > 0) {
        const QString wanted = QStringLiteral("CV%1").arg(ctx_.editor.gesuchte_cv);
        for (int i = 0; i < List1->count(); ++i) {
            List1->setCurrentRow(i);
            if (List1->item(i)->text().startsWith(wanted))
                break;
        }
        ctx_.editor.gesuchte_cv = 0;
    }
    const QString line = List1->currentItem() ? List1->currentItem()->text() : QString();
    if (line.startsWith(QStringLiteral("CV"))) {
        int p = int(line.indexOf(QLatin1Char('=')));
        while (p > 1 && line[p - 1] == QLatin1Char(' '))
            --p;
        const auto m = p > 2 ? wholeNumber(line.mid(2, p - 2)) : std::nullopt;
        if (m && *m > CV_Nummer->count())
            refuseCvChoice(QString::number(*m), m);
        else if (m)
            selectCvIndex(*m - 1);
    }
    const QString stepWord = var(301);
    if (List1->currentRow() < 40 && !stepWord.isEmpty() && line.left(9) == stepWord) {
        const int blank = int(line.indexOf(QLatin1Char(' ')));
        if (blank > 0) {
            const auto step = wholeNumber(line.mid(blank + 1, 2));
            if (step)
                selectCvIndex(97 - *step);
        }
    }
    ctx_.editor.anzeige_aktiv = false;
    CV_Wert->setEnabled(true);
}

bool Hauptform::chooserKey(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        const auto number = wholeNumber(CV_Nummer->currentText());
        if (number)
            selectCvIndex(*number - 1);
    }
    return false;
}

void Hauptform::chooserEdited()
{
    // The editor shows the CV of the chosen entry; a typed number that names no entry would leave
    // the chooser and the write button naming different CVs.
    const QString shown = CV_Nummer->itemText(CV_Nummer->currentIndex());
    const QString typed = CV_Nummer->currentText();
    if (typed == shown)
        return;
    const auto number = wholeNumber(typed);
    if (number && *number >= 1 && *number <= CV_Nummer->count()) {
        selectCvIndex(*number - 1);
        return;
    }
    CV_Nummer->setEditText(shown);
    if (!typed.trimmed().isEmpty())
        refuseCvChoice(typed, number);
}

void Hauptform::refuseCvChoice(const QString& typed, std::optional<int> number)
{
    // Before a read the chooser holds the CVs of the start-up list; the read gives it the
    // decoder's. A CV the shown list holds beyond them is chosen once the decoder is read.
    const bool waitsForRead = number && *number > CV_Nummer->count() && *number <= ctx_.editor.cv_anzahl &&
                              !ctx_.editor.decoder_gelesen;
    message(QStringLiteral("CV ") + typed + QStringLiteral(": ") + (waitsForRead ? notReadText() : var(762)));
}

QString Hauptform::notReadText() const
{
    return var(onModule() ? 764 : 763);
}

std::array<QCheckBox*, 8> Hauptform::bitBoxes() const
{
    return {Check1, Check2, Check4, Check8, Check16, Check32, Check64, Check128};
}

void Hauptform::mnu_index()
{
    if (ctx_.decoder.bild_kopie.size() >= 505 && ctx_.decoder.bild_kopie.at(504) != 0) {
        showFeatureWindow(QStringLiteral("Suchen_Index"));
        if (ctx_.editor.gesuchte_cv > 0)
            List1_DblClick();
        ctx_.editor.gesuchte_cv = 0;
    } else {
        message(var(282));
    }
}
