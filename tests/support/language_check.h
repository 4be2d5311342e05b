#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// Tells whether a text a window shows speaks a language of the program's tables. A text passes
// when it is made of that language's numbered texts (messages, captions, menu captions of the
// shipped language files) and language-neutral parts: numbers, punctuation, CV names, paths and
// file names, short upper-case abbreviations and the few names below. A text that heads several
// columns (parts apart by runs of blanks) counts part by part too.
class LanguageCheck
{
  public:
    // Reads the shipped tables of the language ("English", "Franz", ...) and the German ones.
    LanguageCheck(const QString& languagePrefix, const QString& folder);

    // Why the text does not pass: the German numbered texts in it whose entry in the language
    // differs, or the words found in no table of the language; nothing when it passes.
    std::optional<QString> problemOf(const QString& text) const;

    // Names that are the same in every language.
    static const QStringList& neutralWords();

  private:
    QStringList own_;                // the language's texts, longest first
    QHash<QString, QString> german_; // German text -> "var 123" where the language's differs
    QStringList germanLongestFirst_;
};
