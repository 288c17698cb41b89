// CameraController: the camera rig's controller (following, shaking, zooming); its
// behaviour lands with the camera issue.
#pragma once
#include "game/core/Singleton.h"

class CameraController : public Singleton<CameraController> {};
