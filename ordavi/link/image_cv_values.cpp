#include "link/image_cv_values.h"

#include "app/context.h"
#include "image/dispatch.h"
#include "image/main_list_view.h"
#include "platform/ui.h"

namespace {

// Nobody is there to answer: every question is declined or cancelled, and a message just closes.
class NobodyAsked : public Ui
{
  public:
    int messageBox(const MessageBoxRequest& request) override
    {
        switch (request.buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::YesNo:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool printDialog(Printer&) override { return false; }
    int showModal(QDialog&) override { return 0; }
    void setWaitCursor(bool) override {}
};

} // namespace

std::map<int, QString> decodedCvValues(const Context& ctx, const QByteArray& image)
{
    // The values depend on the family and the image alone: the decoder takes the version bytes,
    // the variant and the sub-version from the image itself.
    NobodyAsked nobody;
    Context scratch(nobody, ctx.settings);
    scratch.decoder_typ = ctx.decoder_typ;
    scratch.empfangs_puffer = image;
    MainListView view;
    // The battery decoder's RAM read and its corrections are the read-out's business, not this.
    const AkkuLink noLink{[] {}, [](int, int) {}};
    dekodiere_bild(scratch, view, noLink);

    std::map<int, QString> values;
    for (int cv = 1; cv <= 256; ++cv) {
        const QString& value = scratch.cv_tabelle(cv, 2);
        if (!value.isEmpty())
            values.emplace(cv, value);
    }
    return values;
}
