#pragma once

#include <QByteArray>
#include <QDialog>

enum class ExportTarget;
class QListWidget;
class QPushButton;
struct Context;

// The windows EEPROM and RAM: a hexadecimal dump of a memory block, eight bytes a line, and two
// buttons that export it as an Intel HEX file, into the window's own folder of the program folder
// or into the ATMEL folder. EEPROM shows the image of the last read and names an exported file in
// its caption; RAM shows the RAM reply from address 0360 on.
class DumpWindow : public QDialog
{
    Q_OBJECT

  public:
    enum class Kind
    {
        Eeprom,
        Ram,
    };

    DumpWindow(Context& ctx, Kind kind, const QByteArray& bytes, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr; // save into the window's folder of the program folder
    QPushButton* Command2 = nullptr; // "Abbrechen"
    QPushButton* Command3 = nullptr; // save into the ATMEL folder

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void save(ExportTarget target);

    Context& ctx_;
    Kind kind_;
    QByteArray bytes_;
    int firstAddress_;
};

// Opens the EEPROM view modally, or shows message 282 when no memory image has been read.
void zeige_eeprom(Context& ctx, QWidget* parent);
// Opens the RAM view modally over the RAM reply as it arrived (at most 504 bytes).
void zeige_ram(Context& ctx, QWidget* parent);
