// SPDX-License-Identifier: GPL-3.0-or-later
// The beep's module: the one user of Qt Multimedia, loaded with the first
// beep (toolkit/effects.cpp), so that the program does not load the sound
// system and its codecs at every start.
#include "toolkit/sound/tone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <type_traits>

// Starts a sine tone of `hertz` Hz for `milliseconds` ms on the default audio
// output and returns at once; the sink deletes itself when the tone has
// played. Returns: false when there is no output or it cannot be opened.
extern "C" Q_DECL_EXPORT bool RadeffPlayTone(int hertz, int milliseconds) {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return false;
  const QAudioFormat format = device.preferredFormat();
  if (!format.isValid() || format.sampleRate() <= 0) return false;

  const int rate = format.sampleRate();
  const int channels = format.channelCount();
  const int frames = static_cast<int>(static_cast<qint64>(rate) * milliseconds / 1000);
  // 5 ms ramps at both ends keep the tone free of clicks.
  const int ramp = std::max(1, rate / 200);
  QByteArray pcm(static_cast<qsizetype>(frames) * format.bytesPerFrame(), '\0');
  char* out = pcm.data();
  for (int n = 0; n < frames; ++n) {
    const double envelope = std::min({1.0, static_cast<double>(n) / ramp, static_cast<double>(frames - 1 - n) / ramp});
    const double value = 0.5 * envelope * std::sin(2.0 * std::numbers::pi * hertz * n / static_cast<double>(rate));
    for (int c = 0; c < channels; ++c) {
      switch (format.sampleFormat()) {
        case QAudioFormat::UInt8: {
          const auto s = static_cast<quint8>(std::lround(128.0 + value * 127.0));
          std::memcpy(out, &s, sizeof s);
          out += sizeof s;
          break;
        }
        case QAudioFormat::Int16: {
          const auto s = static_cast<qint16>(std::lround(value * 32767.0));
          std::memcpy(out, &s, sizeof s);
          out += sizeof s;
          break;
        }
        case QAudioFormat::Int32: {
          const auto s = static_cast<qint32>(std::lround(value * 2147483647.0));
          std::memcpy(out, &s, sizeof s);
          out += sizeof s;
          break;
        }
        case QAudioFormat::Float: {
          const auto s = static_cast<float>(value);
          std::memcpy(out, &s, sizeof s);
          out += sizeof s;
          break;
        }
        default:
          return false;
      }
    }
  }

  auto* sink = new QAudioSink(device, format);
  auto* buffer = new QBuffer(sink);
  buffer->setData(pcm);
  buffer->open(QIODevice::ReadOnly);
  QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
    if (state == QAudio::IdleState || state == QAudio::StoppedState) sink->deleteLater();
  });
  sink->start(buffer);
  if (sink->error() != QAudio::NoError) {
    delete sink;
    return false;
  }
  return true;
}

static_assert(std::is_same_v<decltype(&RadeffPlayTone), tk::sound::PlayToneFunction>,
              "the loader calls the tone through this type");
