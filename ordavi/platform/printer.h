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
// printer).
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

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::optional<QFont> font_;
    QStringList* keptLines_ = nullptr;
    int y_ = 0;
    bool failed_ = false;
};
