#pragma once

#include "app/context.h"

#include <QString>

// The titles the main window's own steps give it, each worded by the captions of a language. The
// title of a saved list names its file, in no language, and is none of them.
enum class MainTitle
{
    Start,        // "R07_30   " and caption 872, until something fills the table
    DecoderRead,  // caption 899
    ModuleRead,   // caption 890, the XT module read
    StandardList, // "R07_30" and caption 889
};

using CaptionTable = decltype(TextState::texte_cap);

// The title in the language of `captions`.
QString mainTitle(const CaptionTable& captions, MainTitle title);
// The title in the current language.
QString mainTitle(const Context& ctx, MainTitle title);

// After a change of language: `title`, which the window showed while `before` held the captions,
// as the same title in the current language; any other title (a file's name) stays as it is.
QString titleAfterLanguageChange(const Context& ctx, const QString& title, const CaptionTable& before);
