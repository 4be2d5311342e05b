/*
 * Prints text lines through a QPainter on a QPrinter, opening the painter on the first line or
 * page break and closing it in endDoc or the destructor. For a PDF target, begin sends the output
 * to a temporary file beside it. finishFile then moves that file over the target only when
 * painting succeeded and the file's trailer is whole, and removes it otherwise. Once failed_ is
 * set it stays set, so later calls return false without trying again.
 */
#include "platform/printer.h"

#include "platform/text_file.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <utility>

namespace {

// A PDF file ends with "startxref", the offset of its cross-reference table and "%%EOF". A file
// that a full disk cut short lacks that end, or its offset points beyond what was written.
bool pdfComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 32)
        return false;
    // Only the last 1024 bytes are read, which is where startxref and %%EOF sit.
    file.seek(std::max<qint64>(0, file.size() - 1024));
    const QByteArray tail = file.readAll();
    const qsizetype marker = tail.lastIndexOf("startxref");
    if (marker < 0 || !tail.trimmed().endsWith("%%EOF"))
        return false;
    bool ok = false;
    // The offset is the text after "startxref" up to the next '%'; the file must hold "xref"
    // there, and a cut-off file does not.
    const qint64 offset = tail.mid(marker + 9).split('%').value(0).trimmed().toLongLong(&ok);
    return ok && file.seek(offset) && file.read(4) == "xref";
}

} // namespace

Printer::Printer(const QString& pdfPath) : printer_(std::make_unique<QPrinter>())
{
    if (!pdfPath.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfPath);
    }
}

Printer::~Printer()
{
    endDoc();
}

void Printer::setFont(const QFont& font)
{
    font_ = font;
    if (painter_)
        painter_->setFont(font);
}

bool Printer::begin()
{
    if (painter_)
        return true;
    // A failed start is not retried, so each later line fails at once.
    if (failed_)
        return false;
    // A PDF file is printed beside its target and takes its place only when it is complete.
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) {
        target_ = printer_->outputFileName();
        temporary_ = temporaryFileBeside(target_);
        if (temporary_.isEmpty()) {
            failed_ = true;
            return false;
        }
        printer_->setOutputFileName(temporary_);
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        failed_ = true;
        // Removes the temporary PDF and gives the printer back the target's name.
        finishFile(false);
        return false;
    }
    if (font_)
        painter_->setFont(*font_);
    y_ = 0;
    return true;
}

bool Printer::printLine(const QString& line)
{
    if (!begin())
        return false;
    const QFontMetrics metrics = painter_->fontMetrics();
    const int pageHeight = painter_->viewport().height();
    const int tabWidth = kTabColumns * metrics.horizontalAdvance(QLatin1Char('x'));
    for (const QString& part :
         QString(line).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
        // A part that would run past the bottom of the page starts a new page first.
        if (y_ + metrics.height() > pageHeight && !newPage())
            return false;
        // A tab moves on to the next tab stop.
        int x = 0;
        const QStringList pieces = part.split(u'\t');
        for (int i = 0; i < pieces.size(); ++i) {
            // With a tabWidth of 80 (eight 'x' of 10 pixels), x = 95 moves to (1 + 1) * 80 = 160.
            if (i > 0)
                x = (x / tabWidth + 1) * tabWidth;
            painter_->drawText(x, y_ + metrics.ascent(), pieces[i]);
            x += metrics.horizontalAdvance(pieces[i]);
        }
        y_ += metrics.lineSpacing();
        if (keptLines_)
            *keptLines_ << part;
    }
    return true;
}

bool Printer::newPage()
{
    if (!begin())
        return false;
    y_ = 0;
    if (!printer_->newPage()) {
        failed_ = true;
        return false;
    }
    return true;
}

bool Printer::endDoc()
{
    if (!painter_)
        return !failed_;
    // A painter that ended without error still counts as failed if a page break failed earlier.
    const bool printed = painter_->end() && !failed_;
    painter_.reset();
    return finishFile(printed) && printed;
}

bool Printer::finishFile(bool printed)
{
    if (temporary_.isEmpty())
        return true;
    // The name is cleared at once, so the temporary file is handled only once.
    const QString temporary = std::exchange(temporary_, {});
    printer_->setOutputFileName(target_);
    if (printed && pdfComplete(temporary))
        return replaceFile(temporary, target_);
    QFile::remove(temporary);
    return false;
}
