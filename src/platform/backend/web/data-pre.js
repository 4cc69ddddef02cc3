// The data folder (save file, preferences, awards) lives in the browser's IndexedDB: it is read in before
// the game starts, and the game's backend writes it through after every file it replaces. IndexedDB keeps
// each file whole and stores one write-through in one transaction, so a closed tab leaves the files of one
// save or of the next, never a torn one.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('data folder');
  FS.syncfs(true, function (error) {
    if (error) {
      Module['dataProblem'] = 'the browser keeps no files for this page (' + (error.message || error) + ')';
      console.warn('soulrun: ' + Module['dataProblem'] + '; progress lasts until the page is closed');
    }
    removeRunDependency('data folder');
  });
});

(function () {
  var writing = false;
  var again = false;
  Module['dataFailures'] = 0;
  Module['writeDataThrough'] = function () {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        Module['dataFailures']++;
        Module['dataProblem'] = 'the browser refused to store it (' + (error.message || error.name || error) + ')';
      }
      if (again) {
        again = false;
        Module['writeDataThrough']();
      }
    });
  };
  // For the page's tests: true once every write asked for has reached IndexedDB.
  Module['dataStored'] = function () {
    return !writing && !again;
  };
})();
