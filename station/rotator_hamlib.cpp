// SPDX-License-Identifier: GPL-3.0-or-later
// A rotator through Hamlib: its own driver for the model, or a rotctld on
// the network (model 2, host:port).
#include <hamlib/rotator.h>

#include <string>

#include "station/native_station_host.h"

namespace {

// Hamlib's name of an error code, its first line only.
std::string ErrorName(int code) {
  std::string text = rigerror2(code);
  const auto end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.erase(end);
  return text + " (Hamlib error " + std::to_string(code) + ")";
}

RotatorStatus Status(int code) { return code == RIG_OK ? RotatorStatus{} : RotatorStatus{code, ErrorName(code)}; }

class HamlibRotator : public Rotator {
 public:
  explicit HamlibRotator(ROT* rot) : rot_(rot) {}
  ~HamlibRotator() override {
    Close();
    rot_cleanup(rot_);
  }
  RotatorStatus Open() override {
    const int code = rot_open(rot_);
    open_ = code == RIG_OK;
    return Status(code);
  }
  void Close() override {
    if (open_) rot_close(rot_);
    open_ = false;
  }
  double MinAzimuth() const override { return rot_->state.min_az; }
  double MaxAzimuth() const override { return rot_->state.max_az; }
  RotatorStatus SetAzimuth(double azimuth_deg) override {
    // An azimuth-only rotator takes any elevation inside its range; an
    // az-el one keeps the horizon, meteor scatter's elevation.
    elevation_t el = 0;
    if (el < rot_->state.min_el) el = rot_->state.min_el;
    if (el > rot_->state.max_el) el = rot_->state.max_el;
    return Status(rot_set_position(rot_, static_cast<azimuth_t>(azimuth_deg), el));
  }
  RotatorStatus GetAzimuth(double& azimuth_deg) override {
    azimuth_t az = 0;
    elevation_t el = 0;
    const int code = rot_get_position(rot_, &az, &el);
    if (code == RIG_OK) azimuth_deg = az;
    return Status(code);
  }

 private:
  ROT* rot_;
  bool open_ = false;
};

}  // namespace

std::unique_ptr<Rotator> NativeStationHost::MakeRotator(int model, const std::string& port, std::string& error) {
  rig_set_debug(RIG_DEBUG_NONE);
  ROT* rot = rot_init(static_cast<rot_model_t>(model));
  if (!rot) {
    error = "'" + std::to_string(model) + "' is not a rotator model Hamlib knows (rotctl --list names them)";
    return nullptr;
  }
  if (!port.empty()) {
    const int code = rot_set_conf(rot, rot_token_lookup(rot, "rot_pathname"), port.c_str());
    if (code != RIG_OK) {
      error = "'" + port + "' is not a port for model " + std::to_string(model) + ": " + ErrorName(code);
      rot_cleanup(rot);
      return nullptr;
    }
  }
  return std::make_unique<HamlibRotator>(rot);
}
