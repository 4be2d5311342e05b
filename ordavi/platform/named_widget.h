#pragma once

#include <QLatin1String>

// A new control that carries its program name as its object name.
template <typename Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
