#pragma once
// engine/flow: event streams (Subject, Stream and its operators, the frame and timer sources),
// subscriptions bound to components, routines (C++20 coroutines owned by components), and the
// main-thread queue. Everything runs on the main thread, inside the frame (see FlowSystem.h).
#include "engine/flow/CompositeSubscription.h"
#include "engine/flow/FlowSystem.h"
#include "engine/flow/MainThreadQueue.h"
#include "engine/flow/Observable.h"
#include "engine/flow/Routine.h"
#include "engine/flow/RoutineHandle.h"
#include "engine/flow/RoutineRunner.h"
#include "engine/flow/RoutineWaits.h"
#include "engine/flow/Stream.h"
#include "engine/flow/StreamError.h"
#include "engine/flow/Subject.h"
#include "engine/flow/Subscription.h"
#include "engine/flow/TimeMode.h"
#include "engine/flow/Unit.h"
