/*
 * Shows, in a dialog, the CVs whose values differ between the decoder's values and a saved or
 * standard list, or between two saved lists. Each menu action asks for its file or files, runs the
 * matching compare function and hands the CompareOutcome to showOutcome. showOutcome fills the
 * headings and the list and clears two controls of the main window. The list's font is chosen so
 * that the usual left part fits the column where value B starts. The headings are laid out on that
 * same column, and the printout uses the same font, width measure and column headings. An
 * expert-mode menu, guarded by a password from the settings, lets lists that do not suit the
 * decoder be compared anyway.
 */
#include "compare/vergleichen.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "platform/printer.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/text_width.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The saved lists are looked for in the program's "CV_listen" subfolder.
QString savedLists()
{
    return programSubfolder(QStringLiteral("CV_listen"));
}

QString savedListFilter()
{
    return QStringLiteral("*.mvr");
}

// The widest left part the lists usually show: a speed-step label and a three-digit value,
// with the blank that keeps value B apart.
constexpr int kLeftColumnCharacters = 28;
// The font is shrunk only while its size is above this.
constexpr double kSmallestPoints = 6.0;

// The system's fixed-pitch font, made smaller where needed so that the usual left part fits the
// left column.
QFont listFont(const QWidget& list)
{
    // Each round measures 28 zeros, converts pixels to twips (× 1440 / dpi) and, while that
    // reaches twoColumnTwips, takes off half a point. For example, 160 px at 96 dpi is 160 × 1440
    // / 96 = 2400 twips.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QString widest(kLeftColumnCharacters, QLatin1Char('0'));
    while (font.pointSizeF() > kSmallestPoints &&
           QFontMetricsF(font, &list).horizontalAdvance(widest) * 1440.0 / list.logicalDpiX() >=
               twoColumnTwips)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

// Where a list item's text starts, from the inner edge of the list's frame, in pixels.
constexpr int kItemIndent = 3;

} // namespace

// printColumns_ starts as the decoder's column headings, so a printout before any comparison still
// has headings.
Vergleichen::Vergleichen(Context& ctx, MainControls& haupt, QWidget* parent, TwipsWidth width)
    : QDialog(parent), ctx_(ctx), haupt_(haupt), width_(std::move(width)),
      printColumns_(decoderPrintColumns(ctx))
{
    setObjectName(QStringLiteral("Vergleichen"));
    setWindowTitle(captionText(ctx, 812));
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    // One fixed-pitch font for the list, its measure and its printout, so that value B starts
    // in one column under its heading.
    List1->setFont(listFont(*List1));
    // The default measure uses List1's font, so it has to come after setFont. The lambda captures
    // this, which ties it to the dialog's lifetime.
    if (!width_)
        width_ = [this](const QString& text) { return textWidthTwips(*List1, text); };
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(captionText(ctx, 815 + i));
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        QFont bold = Label1[i]->font();
        bold.setBold(true);
        Label1[i]->setFont(bold);
    }
    Command1 = new QPushButton(captionText(ctx, 814));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(captionText(ctx, 813));
    Command2->setObjectName(QStringLiteral("Command2"));

    // The right heading starts where value B starts in the list.
    auto* headings = new QHBoxLayout;
    headings->setSpacing(0);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::VLine);
    rule->setFixedWidth(1);
    // The column converted from twips to pixels; at 96 dpi, 2400 twips is 160 px.
    const int column = qRound(twoColumnTwips * List1->logicalDpiX() / 1440.0);
    // The left heading and the rule together span the column plus the list's frame and item
    // indent, so the right heading lines up with value B in the list.
    Label1[0]->setFixedWidth(column + List1->frameWidth() + kItemIndent - rule->width());
    // The left heading keeps its column: a heading wider than it goes on in a second line instead
    // of running under the right one.
    Label1[0]->setWordWrap(true);
    Label1[1]->setIndent(kItemIndent);
    headings->addWidget(Label1[0]);
    headings->addWidget(rule);
    headings->addWidget(Label1[1], 1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* grid = new QGridLayout(this);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, 0, 0, 1, 2);
    grid->addLayout(headings, 1, 0);
    grid->addWidget(List1, 2, 0);
    grid->addLayout(buttons, 2, 1);
    grid->setRowStretch(2, 1);
    buildMenus();
    // setMenuBar takes the bar that buildMenus made as a child of the dialog, so it has to follow
    // buildMenus.
    grid->setMenuBar(findChild<QMenuBar*>());
    resize(560, 480);

    // The expert actions exist only once buildMenus has run.
    showExpertMode();
    // Only decoder type 80 shows the receiver's list; the tests check that type 81 hides it.
    mnu_movrix_xt_list->setVisible(ctx.decoder.decoder_typ == 80);

    connect(Command1, &QPushButton::clicked, this, &Vergleichen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Vergleichen::Command2_Click);
    setWindowKeys(*this);
}

void Vergleichen::buildMenus()
{
    auto* bar = new QMenuBar(this);
    QMenu* datei = bar->addMenu(menuText(ctx_, 168));
    datei->setObjectName(QStringLiteral("mnu_datei"));
    mnu_saved = datei->addAction(menuText(ctx_, 169), this, &Vergleichen::mnu_saved_Click);
    mnu_saved->setObjectName(QStringLiteral("mnu_saved"));
    datei->addSeparator();
    mnu_saved_2 = datei->addAction(menuText(ctx_, 170), this, &Vergleichen::mnu_saved_2_Click);
    mnu_saved_2->setObjectName(QStringLiteral("mnu_saved_2"));
    datei->addSeparator();
    for (const StandardListMenu& menu : standardListMenus()) {
        QAction* action =
            datei->addAction(menuText(ctx_, menu.caption), this, [this, &menu] { standardList_Click(menu); });
        action->setObjectName(QString::fromLatin1(menu.menuName));
        // This pointer is kept so that the constructor can show or hide the receiver's list by
        // decoder type.
        if (QLatin1String(menu.menuName) == QLatin1String("mnu_movrix_xt_list"))
            mnu_movrix_xt_list = action;
    }
    datei->addSeparator();
    QMenu* expert = bar->addMenu(menuText(ctx_, 171));
    expert->setObjectName(QStringLiteral("mnu_expert"));
    mnu_expert_ein = expert->addAction(menuText(ctx_, 172), this, &Vergleichen::mnu_expert_ein_Click);
    mnu_expert_ein->setObjectName(QStringLiteral("mnu_expert_ein"));
    mnu_expert_aus = expert->addAction(menuText(ctx_, 173), this, &Vergleichen::mnu_expert_aus_Click);
    mnu_expert_aus->setObjectName(QStringLiteral("mnu_expert_aus"));
    // They are checkable so that showExpertMode can mark the current mode.
    for (QAction* action : {mnu_expert_ein, mnu_expert_aus})
        action->setCheckable(true);
}

QAction* Vergleichen::standardListMenu(const QString& name) const
{
    // This finds the action by the object name given at creation, such as "mnu_MV07".
    return findChild<QAction*>(name);
}

void Vergleichen::showExpertMode()
{
    // Any nonzero value counts as on; switching on stores -1.
    const bool on = ctx_.options.expert_modus != 0;
    mnu_expert_ein->setChecked(on);
    mnu_expert_aus->setChecked(!on);
}

void Vergleichen::showOutcome(const CompareOutcome& outcome)
{
    // Failed keeps the list and headings of the last comparison. Refused closes the dialog.
    if (outcome.end == CompareEnd::Failed)
        return;
    if (outcome.end == CompareEnd::Refused) {
        reject();
        return;
    }
    // A heading the outcome leaves unset keeps its current text.
    if (outcome.leftHeading)
        Label1[0]->setText(*outcome.leftHeading);
    if (outcome.rightHeading)
        Label1[1]->setText(*outcome.rightHeading);
    // This is stored so that the printout heads its columns as the window does.
    printColumns_ = outcome.printColumns;
    List1->clear();
    for (const QString& line : outcome.lines)
        List1->addItem(QString(line).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Both main-window controls are emptied and hidden after each shown comparison.
    haupt_.setCaption(MainControl::Programm_Kennung, QString());
    haupt_.setVisible(MainControl::Programm_Kennung, false);
    haupt_.setCaption(MainControl::CV_Zeile, QString());
    haupt_.setVisible(MainControl::CV_Zeile, false);
}

void Vergleichen::mnu_saved_Click()
{
    // An empty path means the dialog was cancelled: message 223 is shown and nothing is compared.
    const QString path = ctx_.ui.openFileName({}, savedListFilter(), savedLists());
    if (path.isEmpty()) {
        showMessageNumber(ctx_, 223);
        return;
    }
    showOutcome(compareSavedList(ctx_, path, width_));
}

void Vergleichen::mnu_saved_2_Click()
{
    const QString folder = savedLists();
    // Each dialog has its own prompt, so the user knows which of the two lists is asked for.
    const QString pathA = ctx_.ui.openFileName(messageText(ctx_, 438), savedListFilter(), folder);
    if (pathA.isEmpty()) {
        showMessageNumber(ctx_, 223);
        return;
    }
    const QString pathB = ctx_.ui.openFileName(messageText(ctx_, 439), savedListFilter(), folder);
    // A cancel at the second dialog drops the first choice as well.
    if (pathB.isEmpty()) {
        showMessageNumber(ctx_, 223);
        return;
    }
    showOutcome(compareTwoLists(ctx_, pathA, pathB, width_));
}

void Vergleichen::standardList_Click(const StandardListMenu& menu)
{
    const QString path = standardListFile(ctx_, menu);
    if (path.isEmpty())
        return;
    // In expert mode a list that does not suit the decoder is compared all the same, by the menu's
    // family rather than the decoder's.
    if (!suitsDecoder(ctx_, menu) && ctx_.options.expert_modus == 0) {
        showMessage(ctx_, familyMessage(ctx_, menu));
        return;
    }
    showOutcome(compareStandardList(ctx_, path, menu.family, width_));
}

void Vergleichen::mnu_expert_ein_Click()
{
    // Triggering the checkable action has already flipped its check; the showExpertMode call at
    // the end sets both checks back to the real mode, including after a wrong answer.
    if (ctx_.options.expert_modus == 0) {
        const QString answer = ctx_.ui.inputBox(messageText(ctx_, 900), messageText(ctx_, 281));
        // The password is a setting, so that it is not fixed in the program; unset, it is the one
        // the users know.
        const QString password =
            ctx_.settings.value(QStringLiteral("Expert_Password"), QStringLiteral("Rubo"));
        // The answer must match exactly, with the same case and blanks.
        if (answer == password) {
            ctx_.options.expert_modus = -1;
            // The setting stores "1", so later sessions start in expert mode.
            ctx_.settings.setValue(QStringLiteral("Expert"), QStringLiteral("1"));
        } else {
            showMessageNumber(ctx_, 236);
        }
    }
    showExpertMode();
}

void Vergleichen::mnu_expert_aus_Click()
{
    ctx_.options.expert_modus = 0;
    ctx_.settings.setValue(QStringLiteral("Expert"), QStringLiteral("0"));
    showExpertMode();
}

void Vergleichen::Command1_Click()
{
    accept();
}

void Vergleichen::Command2_Click()
{
    // An empty answer prints nothing and opens no print dialog.
    const QString heading = ctx_.ui.inputBox(messageText(ctx_, 292));
    if (heading.isEmpty())
        return;
    Printer printer;
    // The font is set before the print dialog so that the printout measures in the list's font.
    printer.setFont(List1->font());
    if (!ctx_.ui.printDialog(printer))
        return;
    QStringList entries;
    for (int i = 0; i < List1->count(); ++i)
        entries << List1->item(i)->text();
    bool ok = true;
    // Once a line fails, the && skips printLine for the rest.
    for (const QString& line : comparisonPrintout(heading, printColumns_, entries, width_))
        ok = ok && printer.printLine(line);
    // endDoc is called first, so the document is ended even after a failed line.
    ok = printer.endDoc() && ok;
    if (!ok) {
        showMessageNumber(ctx_, 229);
        return;
    }
    // The first row is selected only after a successful printout.
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}
