#pragma once

#include "BirdMarks.h"

#include <map>
#include <string_view>

// The words the marks file uses for body plans, settings and shapes, each mapped to what it names.

// The body plans by name.
const std::map<std::string_view, BodyPlan> &PlanNames();
// The settings by name.
const std::map<std::string_view, Setting> &SettingNames();
// The bill shapes by name.
const std::map<std::string_view, BillShape> &BillShapeNames();
// The postures by name.
const std::map<std::string_view, Posture> &PostureNames();
// The tail shapes by name.
const std::map<std::string_view, TailShape> &TailShapeNames();
// The crest shapes by name.
const std::map<std::string_view, CrestShape> &CrestShapeNames();
// The head shapes by name.
const std::map<std::string_view, HeadShape> &HeadShapeNames();
// The owl builds by name.
const std::map<std::string_view, OwlBuild> &OwlBuildNames();
// The ways a moustache runs, by name.
const std::map<std::string_view, MoustacheShape> &MoustacheShapeNames();
// The courses of a brow, by name.
const std::map<std::string_view, BrowShape> &BrowShapeNames();
// Where a cap ends, by name.
const std::map<std::string_view, CapShape> &CapShapeNames();
// The ways wings spread in flight, by name.
const std::map<std::string_view, WingShape> &WingShapeNames();
