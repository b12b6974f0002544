/*
 * Measures and draws text in screen pixels while the label's own sizes stay in canvas units.
 * StyleFor is the bridge: measuring, best fit and drawing all build their renderer style there
 * from a scale and a font size, and measured sizes are divided by the scale on the way back. Draw
 * renders again only when the text or the style differs from last time, so a change of scale or
 * language takes effect through the style.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Torvane::Engine {

float Label::CanvasScale() const {
    RectTransform* rt = Rect();
    Canvas* c = rt ? rt->RootCanvas() : nullptr;
    return c ? c->ScaleFactor() : 1.0f;
}

TextStyle Label::StyleFor(float s, float size) const {
    TextStyle st;
    st.pixelSize = std::max(1, static_cast<int>(std::lround(size * s)));
    RectTransform* rt = Rect();
    UiRect r = rt ? rt->Rect() : UiRect{};
    // The 0.01 keeps a width such as 99.995 from losing a pixel to floor. At least 1 is passed,
    // since a wrapWidth of 0 means one line.
    if (horizontalOverflow == HorizontalOverflow::Wrap && r.width > 0)
        st.wrapWidth = std::max(1, static_cast<int>(std::floor(r.width * s + 0.01f)));
    if (verticalOverflow == VerticalOverflow::Truncate && r.height > 0)
        st.maxHeight = std::max(1, static_cast<int>(std::floor(r.height * s + 0.01f)));
    float ax = AnchorX(alignment);
    st.align = ax == 0 ? TextAlign::Left : ax == 1 ? TextAlign::Right : TextAlign::Center;
    st.lineSpacing = lineSpacing;
    st.language = language.empty() ? defaultLanguage_ : language;
    return st;
}

float Label::BestFitSize(float s) const {
    RectTransform* rt = Rect();
    UiRect r = rt ? rt->Rect() : UiRect{};
    float lo = std::min(minSize, maxSize), hi = std::max(minSize, maxSize);
    // With nothing to fit, the largest size stands.
    if (r.width <= 0 || r.height <= 0 || text.empty()) return hi;
    auto fits = [&](float size) {
        TextStyle st = StyleFor(s, size);
        st.maxHeight = 0;  // measure everything, then compare with the rectangle
        Vec2 m = TextRenderer::Instance().Measure(text, st);
        bool heightFits = verticalOverflow == VerticalOverflow::Overflow || m.y <= r.height * s + 0.5f;
        return m.x <= r.width * s + 0.5f && heightFits;
    };
    if (fits(hi)) return hi;
    // Whole pixel sizes on screen: the search ends within a pixel of the best size.
    int a = static_cast<int>(std::floor(lo * s)), b = static_cast<int>(std::ceil(hi * s));
    a = std::max(a, 1);
    // The smallest size is returned even when it does not fit either.
    if (!fits(a / s)) return a / s;
    // Here a fits and b counts as too big. From a = 20 and b = 24, with 22 the best size: 22 fits,
    // 23 does not, and the search ends on 22.
    while (b - a > 1) {
        int mid = (a + b) / 2;
        if (fits(mid / s))
            a = mid;
        else
            b = mid;
    }
    return a / s;
}

float Label::ResolvedFontSize() const { return bestFit ? BestFitSize(CanvasScale()) : fontSize; }

Vec2 Label::PreferredSize(float wrapWidth) const {
    float s = CanvasScale();
    TextStyle st = StyleFor(s, ResolvedFontSize());
    st.maxHeight = 0;
    TextStyle one = st;
    one.wrapWidth = 0;
    // The width reported is that of the unwrapped text; wrapping affects only the height.
    Vec2 line = TextRenderer::Instance().Measure(text, one);
    if (wrapWidth > 0 && horizontalOverflow == HorizontalOverflow::Wrap)
        st.wrapWidth = std::max(1, static_cast<int>(wrapWidth * s));
    Vec2 wrapped = st.wrapWidth > 0 ? TextRenderer::Instance().Measure(text, st) : line;
    return {line.x / s, wrapped.y / s};
}

void Label::Draw(const UiDrawContext& ctx) {
    RectTransform* rt = Rect();
    if (!rt || text.empty()) {
        // Dropped so that Rendered() does not go on returning the old text.
        rendered_.reset();
        return;
    }
    float s = ctx.canvasScale > 0 ? ctx.canvasScale : 1.0f;
    TextStyle st = StyleFor(s, bestFit ? BestFitSize(s) : fontSize);
    if (!rendered_ || st != renderedStyle_ || text != renderedText_) {
        rendered_ = TextRenderer::Instance().Render(text, st);
        renderedText_ = text;
        renderedStyle_ = st;
    }
    if (!rendered_->image) return;
    UiRect r = rt->Rect();
    float w = rendered_->width / s, h = rendered_->height / s;
    float x = r.x + (r.width - w) * AnchorX(alignment);
    // The rectangle's y grows upwards, so its top is r.y + r.height; AnchorDown's share of the
    // spare height is taken off that, and the image hangs h below.
    float top = r.y + r.height - (r.height - h) * AnchorDown(alignment);
    ctx.AddRect({x, top - h, w, h}, color, rendered_->image, true);
}

}  // namespace Torvane::Engine
