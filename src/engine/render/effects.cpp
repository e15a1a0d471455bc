/*
 * Simulates particle emitters on the processor. Each frame `OnFrame` first ages and moves the
 * living particles, then drops the expired ones, then lets `Emit` append new ones, which keeps the
 * list oldest first. The fraction of a particle left over by one frame is carried in
 * `owedParticles` to the next, so the rate holds at any frame length.
 */
#include "engine/render/effects.h"

#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// How far a particle's speed may fall short of the emitter's, so that a jet does not fly in shells.
constexpr float SpeedScatter = 0.25f;
/// The largest of so many random triangles is taken, which keeps particles from crowding on small details.
constexpr int TrianglePicks = 8;

Vec3 PickPointOn(const Mesh& mesh, base::RandomGenerator& random) {
    Vec3 point;
    float largest = 0;
    if (mesh.slots.empty()) return point;
    const auto& indices = mesh.slots.front();
    for (int pick = 0; pick < TrianglePicks && !indices.empty(); ++pick) {
        // The upper bound is the number of triangles and must itself never be drawn, or the index
        // would run past the end.
        const int first = 3 * random.Range(0, static_cast<int>(indices.size() / 3));
        const Vec3 corner = mesh.vertices[indices[first]].position;
        const Vec3 u = mesh.vertices[indices[first + 1]].position - corner;
        const Vec3 v = mesh.vertices[indices[first + 2]].position - corner;
        const float area = glm::length(glm::cross(u, v));
        // Triangles without area never pass, as `largest` starts at 0.
        if (area <= largest) continue;
        largest = area;
        // The root spreads points evenly over the triangle instead of crowding them at `corner`: a
        // draw of 0.25 reaches halfway, and that half-size triangle holds a quarter of the area.
        const float reach = std::sqrt(random.Value());
        point = corner + glm::mix(u, v, random.Value()) * reach;
    }
    return point;
}

}  // namespace

void ParticleEmitter::Play() {
    playing = true;
    playedSeconds = 0;
}

void ParticleEmitter::Stop() {
    playing = false;
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    particles.clear();
}

void ParticleEmitter::OnFrame() {
    if (!playing && particles.empty()) return;
    const float seconds = Time().delta;
    for (Particle& particle : particles) Fly(particle, seconds);
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });
    if (!playing) return;

    if (emitting) Emit(seconds);
    playedSeconds += seconds;
    if (duration && playedSeconds >= *duration) Stop();
}

void ParticleEmitter::Emit(float seconds) {
    // At a rate of 50, a frame of 0.05 s owes 2.5 particles: one flies 0.03 s ahead, the next 0.01
    // s, and 0.5 stays owed.
    for (owedParticles += rate * seconds; owedParticles >= 1; --owedParticles) {
        Particle particle{PickOrigin(), PickDirection() * speed * random.Range(1 - SpeedScatter, 1.f)};
        // It was due a little earlier in the frame.
        Fly(particle, (owedParticles - 1) / rate);
        particles.push_back(particle);
    }
}

void ParticleEmitter::Fly(Particle& particle, float seconds) const {
    particle.velocity.y -= gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

Vec3 ParticleEmitter::PickOrigin() {
    if (!surface) return GetNode().Position();
    return surface->GetNode().ToWorld(PickPointOn(*surface->SharedMesh(), random));
}

Vec3 ParticleEmitter::PickDirection() {
    // An even draw of the cosine, not of the angle, covers the cone's cap evenly.
    const float forward = random.Range(std::cos(glm::radians(spread)), 1.f);
    const float sideways = std::sqrt(std::max(0.f, 1 - forward * forward));
    const float turn = random.Range(0.f, 2 * Pi);
    return GetNode().Rotation() * Vec3(sideways * std::cos(turn), sideways * std::sin(turn), forward);
}

}  // namespace engine
