// A node that owns one particle system, advances it every engine frame and draws its particles with one
// image (a texture rectangle): the particle backend's node.
#pragma once

#include "vorra/Node.h"
#include "vorra/ParticleSystem.h"
#include "vorra/Texture.h"

namespace vorra {

class ParticleNode : public Node {
public:
    ParticleNode() : system(ParticleSystem::NextSeed()) {}

    ParticleSystem& System() { return system; }
    // The rectangle is in texture pixels; a width or height of 0 takes the whole texture. Null draws nothing.
    void SetImage(TexturePtr newTexture, float x = 0, float y = 0, float width = 0, float height = 0);

    void DrawContent(DrawList& out, const Affine& toFrame) override;
    void Advance(float dt) override { system.Update(dt, ToFrame().Apply(0, 0)); }

private:
    ParticleSystem system;
    TexturePtr texture;
    SDL_FRect uv{0, 0, 1, 1};
};

}  // namespace vorra
