#include "loaders/standard_list_loader.h"

namespace {

using Form = LanguageForm;

LanguageFile same(const char* name)
{
    return {QLatin1String(name), Form::None};
}

LanguageFile byLanguage(const char* pattern, LanguageForm form)
{
    return {QLatin1String(pattern), form};
}

} // namespace

QString fileForLanguage(const LanguageFile& file, int sprach_index)
{
    if (file.form == Form::None)
        return file.pattern;
    return file.pattern.arg(languageSuffix(file.form, sprach_index));
}

const QList<LoaderMember>& loaderMembers()
{
    static const QList<LoaderMember> members = [] {
        QList<LoaderMember> rows;
        LoaderMember mv04;
        mv04.menu = QStringLiteral("mnu_MV04");
        mv04.list = same("CV_Standart180.txt");
        mv04.explanation = same("CV_exp.txt");
        mv04.layout = LoaderLayout::A;
        mv04.closingMessage = 203;
        mv04.ist_atmega168 = true;
        mv04.versionMessage = 299;
        mv04.typ_code = QStringLiteral("04");
        rows << mv04;

        LoaderMember mv04neu = mv04;
        mv04neu.menu = QStringLiteral("mnu_MV04_neu");
        mv04neu.list = same("CV_Standart172.txt");
        mv04neu.explanation = same("CV_exp_v1.txt");
        mv04neu.cv99 = true;
        mv04neu.closingMessage = 204;
        mv04neu.breaksAfterMissingList = false;
        mv04neu.versionMessage = 298;
        mv04neu.typ_code = QStringLiteral("14");
        rows << mv04neu;

        LoaderMember mv05;
        mv05.menu = QStringLiteral("mnu_MV05");
        mv05.list = same("CV_Standart172_v1_5.txt");
        mv05.explanation = same("CV_exp_v1_5.txt");
        mv05.layout = LoaderLayout::A;
        mv05.cv99 = true;
        mv05.closingLine = QStringLiteral("MV05");
        mv05.ist_atmega328 = true;
        mv05.listen_version = 1;
        mv05.decoder_typ = 1;
        mv05.typ_code = QStringLiteral("15");
        rows << mv05;

        LoaderMember mv06 = mv05;
        mv06.menu = QStringLiteral("mnu_MV06");
        mv06.list = same("CV_Standart172_v1_6.txt");
        mv06.explanation = same("CV_exp_v1_6.txt");
        mv06.closingLine = QStringLiteral("MV06");
        mv06.decoder_typ = 2;
        mv06.typ_code = QStringLiteral("16");
        rows << mv06;

        LoaderMember mv07;
        mv07.menu = QStringLiteral("mnu_MV07");
        mv07.list = byLanguage("CV_Standart_mv07%1.txt", Form::Glued);
        mv07.explanation = byLanguage("CV_exp_mv07%1.txt", Form::Underscore);
        mv07.supplement = byLanguage("CV_exp_mv07_V1%1.txt", Form::Underscore);
        mv07.layout = LoaderLayout::B;
        mv07.closingLine = QStringLiteral("MV07");
        mv07.explanationForm = ExplanationForm::Paragraphs;
        mv07.ist_atmega328 = true;
        mv07.listen_version = 1;
        mv07.decoder_typ = 7;
        mv07.typ_code = QStringLiteral("27");
        rows << mv07;

        LoaderMember mv08 = mv07;
        mv08.menu = QStringLiteral("mnu_MV08");
        mv08.list = byLanguage("CV_Standart_mv08%1.txt", Form::Glued);
        mv08.explanation = byLanguage("CV_exp_mv08%1.txt", Form::Underscore);
        mv08.supplement = byLanguage("CV_exp_mv08_V1%1.txt", Form::Underscore);
        mv08.closingLine = QStringLiteral("MV08");
        mv08.decoder_typ = 8;
        mv08.typ_code = QStringLiteral("28");
        rows << mv08;

        LoaderMember xt;
        xt.menu = QStringLiteral("mnu_movrix_xt_list");
        xt.list = byLanguage("CV_Standart_receiver%1.txt", Form::Lower);
        xt.explanation = byLanguage("CV_exp_receiver%1.txt", Form::Lower);
        xt.layout = LoaderLayout::Receiver;
        xt.closingLine = QStringLiteral("RI05-ZO");
        xt.ist_atmega328 = true;
        xt.listen_version = 1;
        xt.decoder_typ = 80;
        xt.typ_code = QStringLiteral("80");
        rows << xt;
        return rows;
    }();
    return members;
}

const LoaderMember* loaderMember(const QString& menu)
{
    for (const LoaderMember& member : loaderMembers()) {
        if (member.menu == menu)
            return &member;
    }
    return nullptr;
}
