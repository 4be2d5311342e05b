#pragma once

// The first and the last element of a list, or a default-made one when the list is empty: a
// test that expected elements then fails on the comparison instead of stopping the whole test
// program under a Qt assertion.
template <typename List> auto firstOf(const List& list)
{
    return list.value(0);
}

template <typename List> auto lastOf(const List& list)
{
    return list.value(list.size() - 1);
}
