// The image decoders: the input is a reply to the image request, listed by the decoder of the
// family it chooses, with a user who answers the battery decoder's questions as it says.
//
// Input: a byte choosing the family code, a byte choosing the answers, then the reply (the image
// and its check byte).
#include "app/texts_by_number.h"
#include "image/dispatch.h"
#include "image/main_list_view.h"
#include "main/main_list.h"
#include "tests/fuzz/fuzz_support.h"

#include <utility>

namespace {
// Answers typed into an input box and the choice in yes/no boxes, both from one byte.
class AnsweringUi : public DecliningUi
{
  public:
    explicit AnsweringUi(std::uint8_t choice) : choice_(choice) {}

    int messageBox(const MessageBoxRequest& request) override
    {
        if (request.buttons == Buttons::YesNo)
            return (choice_ & 0x80) ? Answer::Yes : Answer::No;
        return DecliningUi::messageBox(request);
    }
    // The answer comes from the byte; a box asked again at once after its answer was refused is
    // cancelled, as a user would end it.
    QString inputBox(const QString& prompt, const QString&, const QString&) override
    {
        static const char* const answers[] = {"", "1", "2", "3", "4", "5", "0", "x", "99999999999", "-1"};
        if (std::exchange(lastPrompt_, prompt) == prompt)
            return {};
        return QString::fromLatin1(answers[(choice_ & 0x7f) % std::size(answers)]);
    }

  private:
    std::uint8_t choice_;
    QString lastPrompt_;
};

// Message texts that name their number, as the decoders' own tests use.
const IndexedArray<QString, 0, 1000>& numberedTexts()
{
    static const auto texts = [] {
        IndexedArray<QString, 0, 1000> t;
        for (int n = 1; n <= 1000; ++n)
            t[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
        return t;
    }();
    return texts;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    AnsweringUi ui(data[1]);
    Context ctx(ui, scratchSettings());
    ctx.texts.texte_var = numberedTexts();
    ctx.decoder.decoder_typ = familyCode(data[0]);
    ctx.link.empfangs_puffer = inputBytes(data + 2, size - 2);

    MainListView view;
    const AkkuLink link{[&ctx] { ctx.link.ram_puffer = ctx.link.empfangs_puffer; }, [](int, int) {}};
    dekodiere_bild(ctx, view, link);
    mainListLines(ctx);
    return 0;
}
