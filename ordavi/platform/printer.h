#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QPainter;
class QPrinter;

// A print job of text lines in the printer's default font or a chosen one, one printed line per call (a line
// break in it starts a further line, a tab moves on to the next tab stop every eight characters), a new page
// when the page is full. Given a file path it prints to a PDF file instead (tests, and users without a
// printer); so does a print dialog's PDF choice. A PDF file is printed to a temporary file beside it that
// replaces it only when written completely: a failed job (a full disk) leaves the earlier file as it was.
class Printer
{
  public:
    explicit Printer(const QString& pdfPath = {});
    ~Printer();

    QPrinter& device() { return *printer_; }

    // The font of the lines printed from now on; set before the first line, it prints them all.
    void setFont(const QFont& font);
    // Also keeps every line printed from now on in `lines`, one entry per printed line, so that
    // what went to the printer can be looked at again; nullptr stops it.
    void keepLines(QStringList* lines) { keptLines_ = lines; }

    // False when the print job cannot be started or the printer fails.
    bool printLine(const QString& line);
    bool newPage();
    // Ends the job and sends the document to the printer.
    bool endDoc();

  private:
    static constexpr int kTabColumns = 8;

    bool begin();
    // After a PDF job: the temporary file replaces the target when the job printed and the file is
    // whole, else it is removed. False when the target was not replaced.
    bool finishFile(bool printed);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::optional<QFont> font_;
    QStringList* keptLines_ = nullptr;
    QString target_;
    QString temporary_;
    int y_ = 0;
    bool failed_ = false;
};
