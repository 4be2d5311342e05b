/*
 * Holds the fixed table of the seven standard-list commands and the two helpers that build its
 * file entries. Each entry pairs a menu name with its list, explanation and supplement files, a
 * layout, a closing line and the family values a load applies. A LanguageFile whose form is None
 * is a file name in its own right; any other form is a pattern whose %1 fileForLanguage fills with
 * the language letters for the current sprach_index. loaderMember looks up an entry by menu name
 * in the function-static list and returns a pointer into it, so that pointer stays valid for the
 * rest of the run.
 */
#include "loaders/standard_list_loader.h"

namespace {

using Form = LanguageForm;

// Builds a file entry for a name that is the same in every language. Form None makes
// fileForLanguage return the pattern unchanged.
LanguageFile same(const char* name)
{
    return {QLatin1String(name), Form::None};
}

// Builds a pattern whose %1 takes the language letters of `form`. The tests expect
// "CV_Standart_mv07%1.txt" in the Glued form to give "CV_Standart_mv07en.txt" for sprach_index 3.
LanguageFile byLanguage(const char* pattern, LanguageForm form)
{
    return {QLatin1String(pattern), form};
}

} // namespace

QString fileForLanguage(const LanguageFile& file, int sprach_index)
{
    // Form None skips arg(), so a plain name that has no %1 is never passed to QString::arg.
    if (file.form == Form::None)
        return file.pattern;
    // The pattern is filled whether or not the resulting file exists; only form None names get a
    // German fallback, and that happens in memberPaths.
    return file.pattern.arg(languageSuffix(file.form, sprach_index));
}

const QList<LoaderMember>& loaderMembers()
{
    using enum LoaderLayout;
    // The empty pattern of this entry marks "no supplement"; memberPaths checks for it before it
    // names a supplement path.
    const LanguageFile none;
    // Stays empty for the members with a closingMessage above 0; memberLayoutLines takes the
    // message text for them and never reads this string.
    const QString number; // the closing line is a message text
    // clang-format off
    static const QList<LoaderMember> members = {
        // menu, list, explanation, supplement, layout, cv99, closing line, closing message,
        //   breaks after a missing list, ATmega168, ATmega328, listen_version, version message,
        //   decoder_typ, typ_code
        {QStringLiteral("mnu_MV04"), same("CV_Standart180.txt"), same("CV_exp.txt"), none, A, false,
            number, 203, true, true, false, 0, 299, 0, QStringLiteral("04")},
        {QStringLiteral("mnu_MV04_neu"), same("CV_Standart172.txt"), same("CV_exp_v1.txt"), none, A, true,
            number, 204, false, true, false, 0, 298, 0, QStringLiteral("14")},
        {QStringLiteral("mnu_MV05"), same("CV_Standart172_v1_5.txt"), same("CV_exp_v1_5.txt"), none, A, true,
            QStringLiteral("MV05"), 0, true, false, true, 1, 298, 1, QStringLiteral("15")},
        {QStringLiteral("mnu_MV06"), same("CV_Standart172_v1_6.txt"), same("CV_exp_v1_6.txt"), none, A, true,
            QStringLiteral("MV06"), 0, true, false, true, 1, 298, 2, QStringLiteral("16")},
        {QStringLiteral("mnu_MV07"), byLanguage("CV_Standart_mv07%1.txt", Form::Glued),
            byLanguage("CV_exp_mv07%1.txt", Form::Underscore),
            byLanguage("CV_exp_mv07_V1%1.txt", Form::Underscore), B, false,
            QStringLiteral("MV07"), 0, true, false, true, 1, 298, 7, QStringLiteral("27")},
        {QStringLiteral("mnu_MV08"), byLanguage("CV_Standart_mv08%1.txt", Form::Glued),
            byLanguage("CV_exp_mv08%1.txt", Form::Underscore),
            byLanguage("CV_exp_mv08_V1%1.txt", Form::Underscore), B, false,
            QStringLiteral("MV08"), 0, true, false, true, 1, 298, 8, QStringLiteral("28")},
        {QStringLiteral("mnu_movrix_xt_list"), byLanguage("CV_Standart_receiver%1.txt", Form::Lower),
            byLanguage("CV_exp_receiver%1.txt", Form::Lower), none, Receiver, false,
            QStringLiteral("RI05-ZO"), 0, true, false, true, 1, 298, 80, QStringLiteral("80")},
    };
    // clang-format on
    return members;
}

// This is an exact, case-sensitive linear search. The returned pointer refers into the static
// list, so callers such as the window commands may keep it.
const LoaderMember* loaderMember(const QString& menu)
{
    for (const LoaderMember& member : loaderMembers()) {
        if (member.menu == menu)
            return &member;
    }
    return nullptr;
}
