#pragma once

#include "app/context.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Texts the program built from the message table of one language, carried over into another: the
// main list keeps its values and marks while its words change with the language.
class TextTranslation
{
  public:
    using MessageTable = decltype(TextState::texte_var);

    // Every message text of `before` that `after` words otherwise. Texts shorter than three
    // characters or without a letter are left alone: a digit or a sign is no word of a language.
    TextTranslation(const MessageTable& before, const MessageTable& after);

    // `line` with each text of the old language, where it stands as a whole (no letter or digit
    // right before or after it), replaced by the same message in the new one; the longest text
    // that fits goes first, and a text put in is not looked at again. Of two messages worded
    // alike, the lower number decides.
    QString translated(const QString& line) const;

  private:
    struct Change
    {
        QString from;
        QString to;
    };
    // By the first character of `from`, longest first.
    QHash<QChar, QList<Change>> changes_;
};
