/*
 * Fills a slider style option from the slider's orientation, range, position and steps, then asks
 * the slider's style for the rectangle of one part, in the slider's own coordinates, where a click
 * would land.
 */
#pragma once
// Where a slider's parts are drawn, as the user's mouse finds them.

#include <QRect>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

inline QRect sliderPart(const QSlider& slider, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.subControls = part;
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, part, &slider);
}
