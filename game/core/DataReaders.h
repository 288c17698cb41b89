// Short typed readers of saved data, in the ExtensionTypeCast family beside the
// toolkit's conversions: ExtensionTypeCast::I(Data::Level). Each is ExtensionData::Get.
#pragma once
#include <string>

#include "game/core/ExtensionData.h"

namespace ExtensionTypeCast {

inline bool B(Data key) { return ExtensionData::Get<bool>(key); }
inline int I(Data key) { return ExtensionData::Get<int>(key); }
inline float F(Data key) { return ExtensionData::Get<float>(key); }
inline std::string Str(Data key) { return ExtensionData::Get<std::string>(key); }
inline engine::Vec2 V2(Data key) { return ExtensionData::Get<engine::Vec2>(key); }
inline engine::Vec2i V2I(Data key) { return ExtensionData::Get<engine::Vec2i>(key); }
inline engine::Vec3 V3(Data key) { return ExtensionData::Get<engine::Vec3>(key); }
inline engine::Vec3i V3I(Data key) { return ExtensionData::Get<engine::Vec3i>(key); }
inline engine::Vec4 V4(Data key) { return ExtensionData::Get<engine::Vec4>(key); }
inline engine::Color Col(Data key) { return ExtensionData::Get<engine::Color>(key); }

}  // namespace ExtensionTypeCast
