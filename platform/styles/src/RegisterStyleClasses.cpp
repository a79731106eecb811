/*
 * Makes the style classes known to the class registry, handing it the ClassInfo of layouts,
 * shapes, text and image parts, brush and font objects, animations, effects and the style book.
 * The work hangs on one function-local static, so the first call does it and later calls find it
 * done. Bases such as TShape and value objects such as TGradientPoint are not in the list.
 */
#include "plat/styles/RegisterStyleClasses.h"

#include "plat/core/ClassInfo.h"
#include "plat/styles/TBrushObject.h"
#include "plat/styles/TCalloutRectangle.h"
#include "plat/styles/TCircle.h"
#include "plat/styles/TColorAnimation.h"
#include "plat/styles/TEllipse.h"
#include "plat/styles/TFloatAnimation.h"
#include "plat/styles/TFloatKeyAnimation.h"
#include "plat/styles/TFontObject.h"
#include "plat/styles/TGlowEffect.h"
#include "plat/styles/TGradientAnimation.h"
#include "plat/styles/TGridLayout.h"
#include "plat/styles/TImage.h"
#include "plat/styles/TInnerGlowEffect.h"
#include "plat/styles/TLayout.h"
#include "plat/styles/TLine.h"
#include "plat/styles/TPath.h"
#include "plat/styles/TRectAnimation.h"
#include "plat/styles/TRectangle.h"
#include "plat/styles/TRoundRect.h"
#include "plat/styles/TShadowEffect.h"
#include "plat/styles/TStyleBook.h"
#include "plat/styles/TStyleDescription.h"
#include "plat/styles/TStyleTag.h"
#include "plat/styles/TSubImage.h"
#include "plat/styles/TText.h"

namespace plat {

void registerStyleClasses() {
    // The language runs this initialiser once, even when threads arrive together: the others wait
    // until it ends. Should it throw, the static stays unset and the next call goes through the
    // list again from the top.
    static const bool done = [] {
        // A new style class needs both its include and an entry here to be registered by this
        // call.
        for (const ClassInfo* info : {
                 &TLayout::StaticClass(),
                 &TGridLayout::StaticClass(),
                 &TRectangle::StaticClass(),
                 &TCalloutRectangle::StaticClass(),
                 &TRoundRect::StaticClass(),
                 &TEllipse::StaticClass(),
                 &TCircle::StaticClass(),
                 &TPath::StaticClass(),
                 &TLine::StaticClass(),
                 &TText::StaticClass(),
                 &TImage::StaticClass(),
                 &TSubImage::StaticClass(),
                 &TBrushObject::StaticClass(),
                 &TFontObject::StaticClass(),
                 &TStyleTag::StaticClass(),
                 &TStyleDescription::StaticClass(),
                 &TColorAnimation::StaticClass(),
                 &TFloatAnimation::StaticClass(),
                 &TRectAnimation::StaticClass(),
                 &TGradientAnimation::StaticClass(),
                 &TFloatKeyAnimation::StaticClass(),
                 &TGlowEffect::StaticClass(),
                 &TInnerGlowEffect::StaticClass(),
                 &TShadowEffect::StaticClass(),
                 &TStyleBook::StaticClass(),
             })
            classes::add(*info);
        // The value only gives the static something to hold; nothing reads it.
        return true;
    }();
    (void)done;
}

}  // namespace plat
