/*
 * Steers a patroller by testing its body's edges against the two ends of its stretch, and runs the
 * halt clock kept in the caller's `waited`.
 */
#include "game/obstacles/PatrolStep.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

namespace Torvane::Util {

std::optional<float> PatrolStep::Next(const Engine::Node& walker, const Engine::Collider2D* body, Engine::Vec2 start,
                                      Engine::Vec2 end, float haltSeconds, float& waited) {
    const float x = walker.LocalPosition().x;
    float w = 0;
    if (body) {
        // Bounds are in world units but x is in the parent's space: a width of 2 under a parent of
        // lossy scale 4 counts as 0.5.
        w = body->Bounds().size.x;
        if (const Engine::Node* space = walker.Parent()) {
            const float sx = std::fabs(space->LossyScale().x);
            if (sx > 0) w /= sx;
        }
    }
    float turn;
    if (x - w / 2 < start.x) {
        turn = 1;
    } else if (x + w / 2 > end.x) {
        turn = -1;
    } else {
        // Back between the ends, the clock restarts, so each halt is timed from zero.
        waited = 0;
        return std::nullopt;
    }
    waited += static_cast<float>(Engine::Time::DeltaTime());
    // Zero makes the walker stand, whereas nullopt leaves its steering as it was.
    return waited > haltSeconds ? turn : 0.0f;
}

}  // namespace Torvane::Util
