/*
 * Provides one skeleton as a JSON value, parsed anew on each call, so a test may spoil its copy
 * without affecting another. The numbers expected by the tests are worked out from the values
 * here, so changing one shifts those results.
 */
#pragma once
// A small skeleton (root, body, tail listed before its parent) with one shape per slot, a skin
// and clips that exercise every kind of key.
#include <string>

#include "engine/core/FieldCodec.h"

namespace SkeletonTesting {

using Torvane::Engine::Json;

// In the setup pose the body bone is at (0, 1), the tail bone at (-1, 1) and the tail's attachment
// at (-1.5, 1). A key's "ease" or "stepped" governs the stretch up to the next key: in "sway" the
// body is at 90 * 0.5 * 0.5 = 22.5 degrees at half time, while the tail holds 0 until 1 s. "once"
// gives no duration and so lasts until its last key.
inline Json TestSkeleton() {
    return Json::parse(R"({
      "bones": [
        {"name": "tail", "parent": "body", "x": -1, "rotation": 0},
        {"name": "root"},
        {"name": "body", "parent": "root", "y": 1}
      ],
      "slots": [
        {"name": "body", "bone": "body", "attachment": "body"},
        {"name": "tail", "bone": "tail", "attachment": "tail", "color": "#FF0000"}
      ],
      "attachments": {
        "body": {"shapes": [{"kind": 0, "size": [2, 1]}]},
        "body_blue": {"shapes": [{"kind": 0, "size": [2, 1], "fill": "#0000FF"}]},
        "tail": {"x": -0.5, "shapes": [{"kind": 2, "size": [1, 0.2]}]}
      },
      "skins": {"blue": {"body": {"body": "body_blue"}}},
      "clips": {
        "idle": {"duration": 0.5, "bones": {"tail": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]}}},
        "sway": {"duration": 1, "bones": {
          "tail": {"rotate": [{"time": 0, "value": 0, "stepped": true}, {"time": 1, "value": 90}]},
          "body": {"rotate": [{"time": 0, "value": 0, "ease": 5}, {"time": 1, "value": 90}],
                   "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": 0}],
                   "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 1}]}}},
        "blink": {"duration": 1, "slots": {"tail": {
          "color": [{"time": 0, "color": "#FF000000"}, {"time": 1, "color": "#FF0000FF"}],
          "attachment": [{"time": 0.5, "name": ""}]}}},
        "once": {"bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.25, "x": 1, "y": 0}]}}}
      }
    })");
}

}  // namespace SkeletonTesting
