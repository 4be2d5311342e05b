#pragma once

#include <QString>

class QComboBox;
class QListWidget;
struct Context;

// The list search over the entries of a list box or a combo box.
int such_list_index(Context& ctx, const QListWidget& list, const QString& prefix);
int such_list_index(Context& ctx, const QComboBox& list, const QString& prefix);
