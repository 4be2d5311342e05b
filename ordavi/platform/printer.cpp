#include "platform/printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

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
    if (failed_)
        return false;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        failed_ = true;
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
        if (y_ + metrics.height() > pageHeight && !newPage())
            return false;
        // A tab moves on to the next tab stop.
        int x = 0;
        const QStringList pieces = part.split(u'\t');
        for (int i = 0; i < pieces.size(); ++i) {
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
    const bool ok = painter_->end();
    painter_.reset();
    return ok && !failed_;
}
