/*
 * Builds the unzip window and the command that shows it modally and then hands the chosen archive
 * and target folder to zip_aktion. The constructor lays out two read-only boxes with OK and
 * Cancel, then calls Form_Load, which asks for the archive and fills zip_quelle and zip_ziel only
 * after a real choice. OK clears and reject sets ctx.results.dialog_abgebrochen, which
 * unzip_befehl reads after the modal run.
 */
#include "firmware/unzip_dialog.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "firmware/update_commands.h"
#include "platform/program_folder.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Unzip_Dialog::Unzip_Dialog(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Unzip_Dialog"));
    setWindowTitle(captionText(ctx_, 869));
    // The boxes stay empty until an archive is chosen. They only show the choice, which nothing
    // typed there would change: they take no typing, and Enter in them presses OK.
    Zip_File = new QLineEdit;
    Zip_File->setObjectName(QStringLiteral("Zip_File"));
    Zip_File->setReadOnly(true);
    Zip_Ordner = new QLineEdit;
    Zip_Ordner->setObjectName(QStringLiteral("Zip_Ordner"));
    Zip_Ordner->setReadOnly(true);
    Label1_0 = new QLabel(captionText(ctx_, 870));
    Label1_1 = new QLabel(captionText(ctx_, 871));
    OKButton = new QPushButton(captionText(ctx_, 609));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new QPushButton(captionText(ctx_, 827));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* fields = new QGridLayout;
    fields->addWidget(Label1_0, 0, 0);
    fields->addWidget(Zip_File, 0, 1);
    fields->addWidget(Label1_1, 1, 0);
    fields->addWidget(Zip_Ordner, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* column = new QVBoxLayout(this);
    column->addLayout(fields);
    column->addLayout(buttons);
    setMinimumWidth(480);

    connect(OKButton, &QPushButton::clicked, this, &Unzip_Dialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Unzip_Dialog::CancelButton_Click);

    // Form_Load runs inside the constructor, so the file chooser appears before the window is
    // shown, and the window only displays a choice already made.
    Form_Load();
    setWindowKeys(*this, {OKButton, CancelButton});
}

void Unzip_Dialog::Form_Load()
{
    zip_quelle.clear();
    // The archive to unpack is mostly the update that the download stored; before the first
    // download there is no such folder yet.
    const QString downloads = updateFolder();
    const QString path = ctx_.ui.openFileName(QString(), QStringLiteral("*.zip"),
                                              QFileInfo(downloads).isDir() ? downloads : programFolder());
    // An empty answer, or a name that is only the filter pattern, counts as no choice: message 223
    // follows and the fields stay empty, so a later OK reaches zip_aktion with an empty source and
    // nothing is unpacked.
    if (path.isEmpty() || QFileInfo(path).fileName() == QLatin1String("*.zip")) {
        showMessageNumber(ctx_, 223);
        return;
    }
    zip_quelle = path;
    Zip_File->setText(path);
    const QString target = updateFolder();
    // The folder is created as soon as a real archive is chosen, even if the window is then
    // cancelled; from then on the chooser starts in it.
    QDir().mkpath(target);
    Zip_Ordner->setText(QDir::toNativeSeparators(target));
    zip_ziel = target;
}

void Unzip_Dialog::OKButton_Click()
{
    ctx_.results.dialog_abgebrochen = false;
    accept();
}

void Unzip_Dialog::CancelButton_Click()
{
    reject();
}

void Unzip_Dialog::reject()
{
    // CancelButton_Click, the close box and Esc all end here, so each of them sets the flag.
    ctx_.results.dialog_abgebrochen = true;
    QDialog::reject();
}

void unzip_befehl(Context& ctx, QWidget* parent)
{
    Unzip_Dialog dialog(ctx, parent);
    ctx.ui.showModal(dialog);
    if (ctx.results.dialog_abgebrochen)
        return;
    zip_aktion(ctx, QStringLiteral("UNZIP"), dialog.zip_quelle, dialog.zip_ziel);
}
