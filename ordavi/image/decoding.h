#pragma once

#include "image/main_list_view.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>

struct Context;
struct ListedValues;

// A byte position beyond the end of the image: the running decoder ends at that step.
struct ImageTooShort : std::runtime_error
{
    explicit ImageTooShort(int position);
    int position;
};

// One run of an image decoder: the image it reads (a copy, so a transaction during the run cannot
// change it), the program-wide state it writes and the main-window view it fills.
class Decoding
{
  public:
    Decoding(Context& ctx, MainListView& view, QByteArray image);

    Context& ctx;
    MainListView& view;
    // Set while an opened list is shown through a decoder: its own values where the image has none.
    const ListedValues* listed = nullptr;

    // Byte p of the image, 0 to 255, p counted from 1.
    int byte(int position) const;
    // The word of a high byte and the low byte behind it, 0 to 65535.
    int word(int highPosition) const { return 256 * byte(highPosition) + byte(highPosition + 1); }
    // Bytes `first` to `last` as characters, one character per byte whatever its value.
    QString chars(int first, int last) const;
    int imageSize() const { return int(image_.size()); }
    const QByteArray& image() const { return image_; }

    // Message text n: its texte_var entry from the fifth character on.
    QString text(int n) const;
    void add(const QString& line) { view.add(line); }
    // Column 2 (current value) of a CV.
    void store(int cv, const QString& value);
    QString value(int cv) const;
    // The value a decoder lists for CV `cv`: image byte `position` as text, or the opened list's
    // own value while one is shown (bytes that several CVs share hold only one of them).
    QString valueOf(int cv, int position) const;
    // A CV's line with valueOf(cv, position), then the same text in column 2.
    void plainCv(int cv, int position);

  private:
    QByteArray image_;
};

// The label of a CV line: "CV1  = ", "CV11 = ", "CV100 = ".
QString cvLabel(int cv);
// A byte or number as the decoders list it: decimal digits, "-" for a negative number.
QString valueText(int value);
// The speed-step label, the step right-aligned in three characters: "  1 = ", " 28 = ".
QString stepLabel(int step);
// CV99 from image byte 157: 0 for a byte of 0, otherwise (152 - byte) / 2 with one decimal for a
// half, written with the user's decimal separator.
QString cv99Text(int byte157);
// Half of a whole number as the decoders show it: "417", "417,5" (the user's decimal separator).
QString halfText(int twice);
// Half of a number, rounded to the nearest whole number, halves to the even neighbour.
int nearestEvenHalf(int twice);
// A CV value text read as a whole number; an empty or non-numeric text counts as 0.
int numberOf(const QString& value);
