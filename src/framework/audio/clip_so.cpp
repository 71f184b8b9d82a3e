/*
 * Splits a sound between two replaceable parts: the clip source answers which clip, and the player
 * is handed the whole asset to play it.
 */
#include "framework/audio/clip_so.h"

#include "framework/audio/clip_sources.h"
#include "framework/audio/players.h"

namespace duskrun {

QXAudio2D_ClipSO::QXAudio2D_ClipSO()
    : IAudioClip(std::make_shared<Clips::Default>()), Player(std::make_shared<Clips::PlayOneShot>()) {}

AudioClip QXAudio2D_ClipSO::AudioClip() const { return IAudioClip->Get(); }

void QXAudio2D_ClipSO::Play() const { Player->Play(*this); }

void QXAudio2D_ClipSO::Play(Vec2) const { Play(); }

}  // namespace duskrun
