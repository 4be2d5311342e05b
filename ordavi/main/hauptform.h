#pragma once

#include "main/value_check.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

class HauptformControls;
class MainControls;
class MainServices;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class WindowRegistry;
class WindowTimer;
struct Context;
struct RefusedValues;
struct TablesBeforeRead;
struct WriteStep;

// The main window: the list of the decoder's CVs on the left, the editor of the selected CV on
// the right, the menu bar above. Other windows and the transactions work on its controls through
// MainControls, which finds them by the program names they carry as object names.
class Hauptform : public QMainWindow, private ValueCheckHost
{
    Q_OBJECT

  public:
    Hauptform(Context& ctx, MainServices& services, WindowRegistry& windows, QWidget* parent = nullptr);
    ~Hauptform() override;

    // The start-up: settings, language, default description files, the CV chooser.
    void startUp();

    // The controls as the transactions and shared dialogs work on them.
    MainControls& controls();
    // The caption the write-all button shows for `caption`: its normal caption and the one of the
    // read-back name the module (995, 996) on the receiver module and the decoder (873, 262)
    // otherwise, as the single write's caption does.
    QString writeAllCaption(const QString& caption) const;
    // The caption the single-write button shows for `caption`: the speed table's captions (248,
    // 249) as they are, any other names the CV and the device the fields show.
    QString singleWriteCaption(const QString& caption) const;
    // The caption the single write's button shows now: the taken-over table while it waits, else
    // the write of the CV shown.
    QString singleWriteCaption() const;
    // The decoder read or listed is the receiver module, which the write messages name as such.
    bool onModule() const;

    // --- Procedures other windows call
    void fill_list1();
    void Test_CV_wert();
    void bits_ein();
    void bits_aus();
    void bits_zu_wert();
    // Selects chooser entry `index` (CV index + 1) and shows that CV, also when it was selected.
    void selectCvIndex(int index);
    // Selects port entry `index` and runs the port choice.
    void selectComIndex(int index);
    void List1_DblClick();
    // The device of each entry of the port chooser, port 1 first.
    QStringList portDevices() const;
    // Runs the menu command of the menu item named `name` ("mnu_clear", ...) through the
    // window registry, where the main window's own commands are registered too.
    void runMenuCommand(const QString& name);
    // Connects every menu item of the menu bar named "mnu_..." to its command. A command given
    // while a typed value waits in the editor takes the value first, as Enter would; a value the
    // check refuses stops the command.
    void wireMenuCommands();

    // --- Handlers
    void CV_Nummer_Click();
    void COM_Click();
    void Enter_Taste_Click();
    void Alle_speichern_Click();
    void Einzelne_speichern_Click();
    void Start_Click();

    // The port chooser offers at most this many devices, as port numbers 1 to 31.
    static constexpr int highestPort = 31;

    // The accessory address split by the commit, sent by the single write.
    int High_Part = 0;
    int Group = 0;
    int Subadress = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // --- Controls, by their program names. Other windows and the core reach them through
    // controls(), tests by their object names.
    QListWidget* List1 = nullptr;
    QComboBox* CV_Nummer = nullptr;
    QLineEdit* CV_Wert = nullptr;
    QLineEdit* CV_Fabrik = nullptr;
    QLineEdit* Grenzwert = nullptr;
    QPlainTextEdit* Bezeichnung = nullptr;
    QPlainTextEdit* Zusatz_Text = nullptr;
    QLabel* var_Text = nullptr;
    QPushButton* Enter_Taste = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* Alle_speichern = nullptr;
    QPushButton* Einzelne_speichern = nullptr;
    QComboBox* COM = nullptr;
    QLineEdit* Servo_Addr = nullptr;
    QLineEdit* DCC1 = nullptr;
    QLineEdit* DCC2 = nullptr;
    QLabel* Programm_Kennung = nullptr;
    QLabel* CV_Zeile = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 2> Label3{};
    std::array<QLabel*, 2> Label4{};
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check8 = nullptr;
    QCheckBox* Check16 = nullptr;
    QCheckBox* Check32 = nullptr;
    QCheckBox* Check64 = nullptr;
    QCheckBox* Check128 = nullptr;
    WindowTimer* Timer2 = nullptr;
    WindowTimer* Timer3 = nullptr;
    WindowTimer* Timer4 = nullptr;

    // Layout
    QWidget* buildEditor();
    QWidget* buildBitBoxes();
    QWidget* buildButtons();

    // Start-up
    void loadStep();
    void readSettings();
    void setUpLanguage();
    void fillPortChooser();

    // CV display and entry
    // The CV's permitted values, description, legend and explanation, and its line highlighted in
    // the main list.
    void showDescription(int cv);
    // After a change of language: the descriptions of the table in the new language, whatever
    // filled it, and the shown CV's texts anew.
    void languageChanged();
    void showExplanation(int cv);
    // Highlights the line of the main list that shows CV n's value, its CV line or its step line;
    // where the list shows none, no line is highlighted.
    void highlightListLine(int n);
    // Runs one action of the user's: a menu command, a button, a timer's writes or read. However the
    // action left the list, the shown CV and the highlight, once the outermost action ends the
    // highlighted line is the shown CV's. A window may point at other lines while it is open. A line
    // that failed in an earlier action holds nothing of this one back.
    void runAction(const std::function<void()>& action);
    void showAddressMode(int cv);
    // The CV the fields show, which the single write writes.
    int shownCv() const;
    QString singleWriteCaptionOf(int cv) const;
    // Tells why the chooser has no entry for the typed text (`number` when it is one).
    void refuseCvChoice(const QString& typed, std::optional<int> number);
    // The decoder, or the module, has not been read yet: the chooser offers its CVs after a read.
    QString notReadText() const;
    void CV_Wert_Change();
    void Servo_Addr_Change();
    void markEdit(QWidget* box);
    // Escape in the value box: the value shown before the typing comes back and the edit ends.
    void putBackShownValue();
    // Ticks the bit boxes of `value`, the value box left as it is. The value box's change handling
    // does so for every text it gets, however it came there.
    void showValueBits(int value);
    void Timer2_Tick();
    bool valueKey(QKeyEvent* key);
    bool chooserKey(QKeyEvent* key);
    void chooserEdited();
    bool startKey(QKeyEvent* key);
    bool portKey(QKeyEvent* key);
    std::array<QCheckBox*, 8> bitBoxes() const; // index = bit
    // The key is the shortcut of a menu item that takes it now.
    bool isMenuAccelerator(const QKeyEvent& key) const;
    // Commits a value typed into the editor; false when the check refused it.
    bool commitTypedValue();
    void mnu_index();

    // Writing
    void writeAllDirect();
    // False when nothing is to follow: the user cancelled the confirmation list, another decoder
    // answered, or the line failed.
    bool writeAllConfirmed();
    // Writes the CVs the confirmation list queued; `notOffered` are edits the list left out,
    // `refused` CVs it left out because no write sends their values as they stand.
    void writeBatch(const QList<int>& notOffered, RefusedValues refused);
    void writeSpeedSteps();
    // The report of a write-all: the CVs whose writes `failed`, the edits the confirmation list
    // did not offer, and the CVs whose values no write sends, by the reason (nothing was sent for
    // them).
    void finishWriteAll(const QList<int>& failed, bool anyWritten, const QList<int>& notOffered,
                        RefusedValues refused);
    // The read-back found no decoder that fits the list: `text` says why, and nothing is written.
    void showMismatch(const QString& text);
    // Offers the correction of CV40 and CV41 where the turnout type of CV39 does not take them. A
    // batch judges a position it wrote by its new value (`newCv40`, `newCv41`) and leaves one it
    // still has queued to the check after that write; other positions count with the table's. A
    // batch asks each correction once for a type and a position.
    void turnoutCheck(bool batch, std::optional<int> newCv40, std::optional<int> newCv41);
    // Runs the steps of a write plan; true when every write reached the decoder. The positions
    // are those a running batch has written (for its turnout check).
    bool runWriteSteps(const QList<WriteStep>& steps, std::optional<int> newCv40 = std::nullopt,
                       std::optional<int> newCv41 = std::nullopt);
    // Writes `value` into `cv`; true when the decoder took it. A step of a taken-over speed table
    // then holds what was written.
    bool writeOne(int cv, int value);
    // After CV22 switched the battery part on: the main list opens at the battery CVs.
    void showBatteryBlock();
    // A CV whose main-list line shows "--" is not written (the list's line is selected).
    bool listRefusesWrite(int n);
    // Every write command refuses the module of the second kind before anything is sent, and
    // says why; the values typed stay.
    bool refusesModuleWrites();
    // The program's read of all CVs (the read button, after writes, a window, from the menu, the
    // re-read timer, and once more when the battery decoder changed a CV during a read): the
    // pending values keep their marks in the main list, and the steps of a taken-over speed table
    // that the decoder does not hold keep the user's values in the table and the list. A read that
    // fails leaves the table as it was: where its damaged image emptied the list, the list shows the
    // table again as before, with the values that wait. `emptied`: what the read button emptied for
    // this read, put back when it brings no image.
    void readAll(const TablesBeforeRead* emptied = nullptr);
    void mnu_reset();
    void writeAnyCv();

    // Menus, timers, shut-down
    void mnu_clear();
    void mnu_standart();
    void mnu_cv_datei();
    void mnu_com();
    void mnu_exit();
    void registerOwnCommands();
    // Opens a window of another folder by its program name, with what follows it.
    void showFeatureWindow(const QString& name);
    void Timer4_Tick();
    // True when the user chose Retry and the program stays open; else the program ends.
    bool plausibilityCheckKeepsOpen();
    // How the user ends the program: the exit command ends an empty main list without the
    // plausibility check, the close box checks in any case.
    enum class Ending
    {
        ExitCommand,
        CloseBox,
    };
    // The checks before the program ends: the question about a taken-over speed table, or else
    // the one about typed values, then the plausibility check. True when the program stays open;
    // else it has ended.
    bool endingKeepsOpen(Ending ending);
    // A transaction, a series of writes or another action of the window is under way as the user
    // ends the program `ending`.
    bool workRunning(Ending ending) const;

    // ValueCheckHost
    QString valueText() const override;
    void setValueText(const QString& text) override;
    QString currentValue() const override;
    void refuse() override;
    void refuseWithReason(int reason) override;
    QString askAccessCode() override;
    QString chooserText() const override;
    QString permittedText() const override;
    QStringList listLines() const override;
    void setListIndex(int index) override;
    void replaceListLines(const QStringList& lines) override;
    bool writeCv(int cv, int value) override;
    void pause(double seconds) override;
    void accessDenied() override;
    void endEdit() override;

    void message(const QString& text);
    QString var(int n) const;
    QString cap(int n) const;

    Context& ctx_;
    MainServices& services_;
    WindowRegistry& windows_;
    std::unique_ptr<HauptformControls> controls_;
    quint32 farbe_alle_speichern_ = 0;
    // The value the box showed before the user's typing: the chosen CV's, or the one committed.
    QString shownValue_;
    // The code that changes the value box sets the bit boxes itself (a box click composing the
    // value, a CV chosen): the value box's change handling leaves them alone.
    bool bitsSetHere_ = false;
    bool writeAllSucceeded_ = false;
    // The last write-all stopped on a lost line or another decoder.
    bool writeAllStopped_ = false;
    // Actions running, the outermost first: only its end puts the highlight on the shown CV.
    int actionDepth_ = 0;
    // The turnout corrections the running write-all has offered: the position's CV, the turnout
    // type and the position judged.
    std::set<std::tuple<int, QString, int>> turnoutAsked_;
};
