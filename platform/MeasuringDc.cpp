/*
 * Each measure runs through InOwnFont. It selects this Dc's font on the measured Dc only when the
 * two differ, takes the measure, and then selects the measured Dc's own font back.
 */
#include "platform/MeasuringDc.h"

template <typename Measure>
auto MeasuringDc::InOwnFont(Measure measure)
{
    if (measured_.State().font == State().font)
        return measure();
    const DcFont theirs = measured_.SelectFont(State().font);
    auto result = measure();
    measured_.SelectFont(theirs);
    return result;
}

TextMetrics MeasuringDc::GetTextMetrics()
{
    return InOwnFont([&] { return measured_.GetTextMetrics(); });
}

QSize MeasuringDc::GetTextExtent(QStringView text)
{
    return InOwnFont([&] { return measured_.GetTextExtent(text); });
}

WinRect MeasuringDc::GetInkBox(QStringView text)
{
    return InOwnFont([&] { return measured_.GetInkBox(text); });
}
