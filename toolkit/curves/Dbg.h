// Dbg: debug wireframes (lines, rays, polylines, spheres, cylinders, boxes) as straight
// pieces handed to the development host, which draws each for dur seconds. Without a
// host listening (outside the development editor) the pieces go nowhere.
#pragma once
#include <functional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Dbg {

struct Segment {
  engine::Vec3 a, b;
  engine::Color col;
  float dur = 0;  // seconds; 0 for one frame
};
using LineSink = std::function<void(const Segment&)>;

// The development host's receiver of every piece; an empty one stops the drawing.
void SetSink(LineSink sink);

// A colour of all zeros draws black.
void Line(engine::Vec3 a, engine::Vec3 b, engine::Color col = engine::Color::Clear(), float dur = 0);
void Ray(engine::Vec3 a, engine::Vec3 dir, engine::Color col = engine::Color::Clear(), float dur = 0);
// The polyline in col; with isShowPnt a sphere of radius r in col2 at the first point
// and at the end of every piece.
void Curve(std::span<const engine::Vec3> pnts, engine::Color col = engine::Color::Clear(), float dur = 0,
           bool isShowPnt = false, float r = 0.1f, engine::Color col2 = engine::Color::Clear());
// Three circles of ten pieces about pos, one in each axis plane.
void Sphere(engine::Vec3 pos, float r, engine::Color col = engine::Color::Clear(), float dur = 0);
// Top and bottom circles of ten pieces at pos.y +- h/2 and ten vertical lines.
void Cylinder(engine::Vec3 pos, float r, float h, engine::Color col = engine::Color::Clear(), float dur = 0);
// The twelve edges of the axis-aligned box of that size centred on pos.
void Cube(engine::Vec3 pos, engine::Vec3 size, engine::Color col = engine::Color::Clear(), float dur = 0);

}  // namespace Dbg
