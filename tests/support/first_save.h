#pragma once

#include <filesystem>

#include "drive/temporary_folder.h"
#include "engine/device/data_folder.h"
#include "player/user_data_manager.h"

namespace zantrix {

/// The data folder as a kill leaves it at the first save of the player's record from now on, until a restart.
class FirstSave {
 public:
  FirstSave() {
    UserDataManager::OnUpdateDataToServer.Subscribe(Owner::App(), [this](const ClientData&) {
      if (std::filesystem::is_empty(remains.Path())) {
        std::filesystem::copy(DataFolder::Path(), remains.Path(), std::filesystem::copy_options::recursive);
      }
    });
  }

  const std::filesystem::path& Path() const { return remains.Path(); }

 private:
  TemporaryFolder remains;
};

}  // namespace zantrix
