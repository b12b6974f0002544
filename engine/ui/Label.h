#pragma once
// A text label. Its font size is in canvas units (reference pixels); the text is set and
// rasterised at the size it has on screen, so it stays sharp at any resolution, and cached (the
// same string and size anywhere costs one rasterisation). Scripts, right-to-left ordering and
// line breaking are the text renderer's (engine/render/text).
#include <memory>
#include <string>

#include "engine/render/text/RenderedText.h"
#include "engine/render/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace Torvane::Engine {

enum class HorizontalOverflow { Wrap = 0, Overflow = 1 };
enum class VerticalOverflow { Truncate = 0, Overflow = 1 };

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    // Largest size in [minSize, maxSize] whose text fits the rectangle (its width only, when the
    // vertical overflow is allowed: a script with tall line metrics then keeps its size).
    bool bestFit = false;
    float minSize = 20;
    float maxSize = 72;
    float lineSpacing = 1;
    std::string language;  // hint for Han text; empty: the default language

    static void Reflect(Reflector<Label>& r) {
        r.Base<Graphic>();
        r.Field("text", &Label::text);
        r.Field("fontSize", &Label::fontSize);
        r.Field("alignment", &Label::alignment);
        r.Field("horizontalOverflow", &Label::horizontalOverflow);
        r.Field("verticalOverflow", &Label::verticalOverflow);
        r.Field("bestFit", &Label::bestFit);
        r.Field("minSize", &Label::minSize);
        r.Field("maxSize", &Label::maxSize);
        r.Field("lineSpacing", &Label::lineSpacing);
        r.Field("language", &Label::language);
    }

    const std::string& Text() const { return text; }
    void SetText(std::string t) { text = std::move(t); }

    // The language labels without their own use (the localisation sets it with the game's).
    static void SetDefaultLanguage(std::string code) { defaultLanguage_ = std::move(code); }
    static const std::string& DefaultLanguage() { return defaultLanguage_; }

    // Size of the text in canvas units: the width on one line, and the height when wrapped at
    // `wrapWidth` canvas units (0: the label's own width, or no wrapping when it overflows).
    Vec2 PreferredSize(float wrapWidth = 0) const;
    // The font size in use after best fit (canvas units).
    float ResolvedFontSize() const;
    // The text as last drawn (tests, debugging).
    const std::shared_ptr<const RenderedText>& Rendered() const { return rendered_; }

    void Draw(const UiDrawContext& ctx) override;

private:
    TextStyle StyleFor(float canvasScale, float sizeInCanvasUnits) const;
    float CanvasScale() const;
    float BestFitSize(float canvasScale) const;

    static inline std::string defaultLanguage_;
    std::shared_ptr<const RenderedText> rendered_;
    std::string renderedText_;
    TextStyle renderedStyle_;
};

}  // namespace Torvane::Engine
