#pragma once
// engine/anim: animation state machines. An Animator plays a shared AnimatorController (content/
// animations/*.json): parameters, layers, states with clips, transitions, clip events to handlers of
// the same object, and a procedural pose that ProceduralPose shows on a model.
#include "engine/anim/AnimId.h"
#include "engine/anim/AnimPose.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/ControllerParser.h"
#include "engine/anim/ProceduralPose.h"
