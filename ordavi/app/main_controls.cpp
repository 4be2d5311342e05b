/*
 * Spells a MainControl by its enumerator name through Qt's meta-enum, e.g. Label3_0.
 */
#include "app/main_controls.h"

#include <QMetaEnum>

QString controlName(MainControl control)
{
    return QLatin1String(QMetaEnum::fromType<MainControl>().valueToKey(int(control)));
}
