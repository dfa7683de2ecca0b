// CameraMainWidget: the detection settings' slider and spin-box pairs.

#include "calibration/CameraMainWidget.h"

#include "ui_CameraMainWidget.h"

#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

void CameraMainWidget::connectFilterControls()
{
    // Each control of a pair sets the other with the other's signals
    // blocked: no echo back, and the other's own slots (a projector's light
    // power, a colour target) do not run for a value moved by its partner.
    const auto pair = [](auto *source, auto *target, auto convert) {
        using Source = std::remove_pointer_t<decltype(source)>;
        using Value = std::conditional_t<std::is_same<Source, QDoubleSpinBox>::value, double, int>;
        QObject::connect(source, QOverload<Value>::of(&Source::valueChanged), [target, convert](Value v) {
            const QSignalBlocker block(target);
            target->setValue(convert(v));
        });
    };
    const auto same = [](auto v) { return v; };
    const auto tenth = [](int v) { return v / 10.0; };
    const auto tenfold = [](double v) { return int(std::lround(v * 10.0)); };
    const auto truncated = [](double v) { return int(v); };
    pair(ui->Slider_BlendingH, ui->spinBox_BlendingH, same);
    pair(ui->spinBox_BlendingH, ui->Slider_BlendingH, same);
    pair(ui->Slider_BlendingV, ui->spinBox_BlendingV, same);
    pair(ui->spinBox_BlendingV, ui->Slider_BlendingV, same);
    pair(ui->Slider_ColorThreshold, ui->spinBox_Threshold, same);
    pair(ui->spinBox_Threshold, ui->Slider_ColorThreshold, same);
    pair(ui->Slider_Threshold, ui->doubleSpinBox_Threshold, [](int v) { return double(v); });
    pair(ui->Slider_CM, ui->doubleSpinBox_CM, tenth);
    pair(ui->Slider_Radius, ui->doubleSpinBox_radius, tenth);
    pair(ui->doubleSpinBox_Threshold, ui->Slider_Threshold, truncated);
    pair(ui->doubleSpinBox_CM, ui->Slider_CM, tenfold);
    pair(ui->doubleSpinBox_radius, ui->Slider_Radius, tenfold);
    pair(ui->sliderHSG_TargetA, ui->spinboxHSG_TargetA, same);
    pair(ui->sliderHSG_TargetB, ui->spinboxHSG_TargetB, same);
    pair(ui->sliderHSG_TargetC, ui->spinboxHSG_TargetC, same);
    pair(ui->spinboxHSG_TargetA, ui->sliderHSG_TargetA, same);
    pair(ui->spinboxHSG_TargetB, ui->sliderHSG_TargetB, same);
    pair(ui->spinboxHSG_TargetC, ui->sliderHSG_TargetC, same);
    pair(ui->Slider_LightPower, ui->spinBox_LightPower, same);
    pair(ui->spinBox_LightPower, ui->Slider_LightPower, same);
}
