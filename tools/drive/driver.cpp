// The scripted player.
