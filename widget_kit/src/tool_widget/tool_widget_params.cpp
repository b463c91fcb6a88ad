/*
 * Forms the location string: name "log" with qualifier "2" gives "log[2]", and without a qualifier
 * just "log".
 */
#include "tool_widget/tool_widget_params.h"

QString ToolWidgetParams::locationName() const
{
    return qualifier.isEmpty() ? name : name + QLatin1Char('[') + qualifier + QLatin1Char(']');
}
