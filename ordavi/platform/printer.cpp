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
    y_ = 0;
    return true;
}

bool Printer::printLine(const QString& line)
{
    if (!begin())
        return false;
    const QFontMetrics metrics = painter_->fontMetrics();
    const int pageHeight = painter_->viewport().height();
    if (y_ + metrics.height() > pageHeight && !newPage())
        return false;
    painter_->drawText(0, y_ + metrics.ascent(), line);
    y_ += metrics.lineSpacing();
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
