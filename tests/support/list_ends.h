#pragma once

#include <iterator>
#include <type_traits>

// The first and the last element of a list, or a default-made one when the list is empty: a
// test that expected elements then fails on the comparison instead of stopping the whole test
// program under a Qt assertion.
template <typename List> auto firstOf(const List& list)
{
    using Element = std::decay_t<decltype(*std::begin(list))>;
    return list.size() == 0 ? Element{} : *std::begin(list);
}

template <typename List> auto lastOf(const List& list)
{
    using Element = std::decay_t<decltype(*std::begin(list))>;
    return list.size() == 0 ? Element{} : *std::prev(std::end(list));
}
