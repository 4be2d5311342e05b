#pragma once

#include "main/confirmation_list.h"
#include "main/refused_values.h"

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;
struct Context;

// The confirmation list before all changed CVs are written: one marked line per CV whose value
// differs from the decoder's; the marked ones are queued in cv_sende_liste.
class CV_Abfrage : public QDialog
{
    Q_OBJECT

  public:
    CV_Abfrage(Context& ctx, QWidget* parent = nullptr);

    void Command1_Click(); // mark all
    void Command2_Click(); // unmark all
    void Command3_Click(); // queue the marked CVs and close
    void Command4_Click(); // cancel

    // The lines the list offered, marked or not.
    const QList<ConfirmationLine>& lines() const { return lines_; }
    // The CVs it did not offer because no write sends their values as they stand.
    const RefusedValues& refused() const { return refused_; }

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QListWidget* CV_Update = nullptr;

  private:
    void markAll(bool marked);

    Context& ctx_;
    QList<ConfirmationLine> lines_;
    RefusedValues refused_;
};
