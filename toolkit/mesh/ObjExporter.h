// ObjExporter: a mesh as Wavefront OBJ text (positions, normals, texture coordinates, then one
// face group per sub-mesh with its material name); 1-based indices, numbers by the game's number rule.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {
class MeshFilter;
}

namespace ObjExporter {

// Written for a sub-mesh that has no material of its own.
inline constexpr std::string_view kNoMaterialName = "default";

// The OBJ text of `mesh` under group `name`; material i names sub-mesh i (our meshes have one).
// Face corners are "v/vt/vn" when the mesh has texture coordinates and normals for every vertex;
// a part the mesh lacks is left out ("v//vn", "v/vt", "v") so that viewers accept the file.
std::string MeshToString(const engine::Mesh& mesh, std::string_view name, std::span<const std::string> materials);

// The holder's shared mesh (none reads as empty) under its entity's name, with the material names
// of the renderer on the same entity (an unnamed material is written as kNoMaterialName).
std::string MeshToString(const engine::MeshFilter& holder);
// Writes that text to the file, replacing it; false, with one log line, when the file cannot be written.
bool MeshToFile(const engine::MeshFilter& holder, const std::string& fileName);

}  // namespace ObjExporter
