#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

// A run of CV numbers, first and last included, as the family tables of the CV editor list them.
struct CvSpan
{
    int first;
    int last;
};

inline bool within(int cv, std::initializer_list<CvSpan> spans)
{
    return std::any_of(spans.begin(), spans.end(),
                       [cv](const CvSpan& span) { return cv >= span.first && cv <= span.last; });
}

inline bool within(int cv, const std::vector<CvSpan>& spans)
{
    return std::any_of(spans.begin(), spans.end(),
                       [cv](const CvSpan& span) { return cv >= span.first && cv <= span.last; });
}
