/*
 * Builds a lookup from old texts to new ones, keyed by first character, from two message tables
 * indexed by the same numbers. It then rewrites a line by scanning it left to right and replacing
 * whole-word matches.
 */
#include "texts/text_translation.h"

#include "app/texts_by_number.h"

#include <QSet>
#include <algorithm>

namespace {

bool isWord(const QString& text)
{
    return text.size() >= 3 && std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool isWordCharacter(const QString& text, qsizetype at)
{
    return at >= 0 && at < text.size() && text[at].isLetterOrNumber();
}

} // namespace

TextTranslation::TextTranslation(const MessageTable& before, const MessageTable& after)
{
    QSet<QString> taken;
    for (int n = MessageTable::first; n <= MessageTable::last; ++n) {
        const QString from = messageOfEntry(before[n]);
        const QString to = messageOfEntry(after[n]);
        // Numbers rise, so skipping texts already taken keeps the lower number's wording when two
        // messages read alike.
        if (from == to || !isWord(from) || taken.contains(from))
            continue;
        taken.insert(from);
        changes_[from.front()].append({from, to});
    }
    // Longest first, so "Fahrstufen-Tabelle des Decoders" is tried before "Fahrstufe"; the stable
    // sort keeps number order among equal lengths.
    for (QList<Change>& list : changes_)
        std::stable_sort(list.begin(), list.end(),
                         [](const Change& a, const Change& b) { return a.from.size() > b.from.size(); });
}

QString TextTranslation::translated(const QString& line) const
{
    QString result;
    qsizetype at = 0;
    while (at < line.size()) {
        const Change* found = nullptr;
        const auto candidates = changes_.constFind(line[at]);
        // A match may start only where the character before it is no letter or digit. After a
        // replacement the scan goes on behind it, so inserted text is never rescanned.
        if (candidates != changes_.cend() && !isWordCharacter(line, at - 1)) {
            for (const Change& change : *candidates) {
                const qsizetype end = at + change.from.size();
                if (QStringView(line).mid(at).startsWith(change.from) && !isWordCharacter(line, end)) {
                    found = &change;
                    break;
                }
            }
        }
        if (found) {
            result += found->to;
            at += found->from.size();
        } else {
            result += line[at];
            ++at;
        }
    }
    return result;
}
