/*
 * Joins the typed codes into one pattern on the first call and notes the shortest length on the
 * way. The length is stored during that build, so a caller must ask for the pattern first and for
 * the length afterwards.
 */
#include "emoticon_codes_regex.h"

#include "emoticon.h"
#include "emoticon_list.h"

#include <QRegularExpression>

#include <atomic>
#include <limits>

namespace {

std::atomic<int> shortestLength{1};

} // namespace

const QRegularExpression& emoticonCodesRegex()
{
    static const QRegularExpression pattern = [] {
        int shortest = std::numeric_limits<int>::max();
        QStringList alternatives;
        for (const Emoticon* emoticon : EmoticonList::instance()->legacyEmoticons()) {
            for (const QString& code : emoticon->legacy.codes) {
                shortest = qMin(shortest, int(code.size()));
                // Escaped because codes hold special characters: the bracket in ":)" would
                // otherwise be read as closing a group.
                alternatives.append(QRegularExpression::escape(code));
            }
        }
        if (!alternatives.isEmpty())
            shortestLength = shortest;
        QRegularExpression built(alternatives.join(QLatin1Char('|')));
        built.optimize();
        return built;
    }();
    return pattern;
}

int emoticonCodesShortestLength()
{
    return shortestLength;
}
