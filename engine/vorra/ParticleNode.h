// A node that owns one particle system, advances it every engine frame and draws its particles with one
// image (a texture rectangle): the particle backend's node.
#pragma once

#include "vorra/Node.h"
#include "vorra/ParticleSystem.h"
#include "vorra/Texture.h"

namespace vorra {

class ParticleNode : public Node {
public:
    ParticleNode() : system_(ParticleSystem::NextSeed()) {}

    ParticleSystem& System() { return system_; }
    // The rectangle is in texture pixels; a width or height of 0 takes the whole texture. Null draws nothing.
    void SetImage(TexturePtr texture, float x = 0, float y = 0, float w = 0, float h = 0);

    void DrawContent(DrawList& out, const Affine& toFrame) override;
    void Advance(float dt) override { system_.Update(dt, ToFrame().Apply(0, 0)); }

private:
    ParticleSystem system_;
    TexturePtr texture_;
    SDL_FRect uv_{0, 0, 1, 1};
};

}  // namespace vorra
