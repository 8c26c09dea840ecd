#pragma once

#include <QProxyStyle>

// The few looks of the classic controls that Qt's styles draw otherwise:
// silver lines between grid cells, and a check box's caption 3 pixels from
// its box. Set on the controls that want them; a style sheet would do the
// same at several times the cost of building the windows.
class ClassicStyle final : public QProxyStyle
{
public:
    // One for the application, over a fresh copy of the application's style,
    // made at the first call and deleted with the application.
    static ClassicStyle *instance();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    explicit ClassicStyle(QStyle *base);
};
