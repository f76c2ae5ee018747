# Thin wrapper over the CMake presets. `make run` plays, `make test` checks everything.
JOBS ?= $(shell nproc)

.PHONY: run test deps

deps:
	@tools/install-deps.sh

run: deps
	cmake --preset release
	cmake --build --preset release --target game_app -j $(JOBS)
	./build/release/apps/game/game

test: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
