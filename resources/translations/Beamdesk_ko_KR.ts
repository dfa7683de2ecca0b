<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>릴리스 정보</translation>
    </message>
    <message>
        <source>Warning: this computer program is protected by copyright law and international treaties. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties, and will be prosecuted to the maximum extent possible under the law.</source>
        <translation>경고: 이 컴퓨터 프로그램은 저작권법 및 국제 조약의 보호를 받습니다. 이 프로그램 또는 그 일부를 무단으로 복제하거나 배포하면 엄중한 민사 및 형사 처벌을 받을 수 있으며, 법이 허용하는 최대한의 범위까지 기소됩니다.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Supported Model</source>
        <translation>지원 모델</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>레퍼런스</translation>
    </message>
    <message>
        <source>Copyright © Corvane. All rights reserved.</source>
        <translation>Copyright © Corvane. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>The release notes cannot be shown.</source>
        <translation>릴리스 노트를 표시할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>BasicWarpSingleMain</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>단일 보기</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>다중 보기</translation>
    </message>
</context>
<context>
    <name>BasicWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>키스톤</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>코너 조정</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Left H</source>
        <translation>왼쪽 H</translation>
    </message>
    <message>
        <source>Left V</source>
        <translation>왼쪽 V</translation>
    </message>
    <message>
        <source>Right H</source>
        <translation>오른쪽 H</translation>
    </message>
    <message>
        <source>Right V</source>
        <translation>오른쪽 V</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Linearity</source>
        <translation>선형성</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>핀쿠션</translation>
    </message>
    <message>
        <source>Keystone H</source>
        <translation>키스톤 H</translation>
    </message>
    <message>
        <source>Keystone V</source>
        <translation>키스톤 V</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Lens Throw Ratio</source>
        <translation>렌즈 투사비</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>호</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>벽 모서리</translation>
    </message>
    <message>
        <source>Corner Mode</source>
        <translation>코너 모드</translation>
    </message>
    <message>
        <source>Top X</source>
        <translation>위 X</translation>
    </message>
    <message>
        <source>Top Y</source>
        <translation>위 Y</translation>
    </message>
    <message>
        <source>Bottom X</source>
        <translation>아래 X</translation>
    </message>
    <message>
        <source>Bottom Y</source>
        <translation>아래 Y</translation>
    </message>
    <message>
        <source>Left X</source>
        <translation>왼쪽 X</translation>
    </message>
    <message>
        <source>Left Y</source>
        <translation>왼쪽 Y</translation>
    </message>
    <message>
        <source>Right X</source>
        <translation>오른쪽 X</translation>
    </message>
    <message>
        <source>Right Y</source>
        <translation>오른쪽 Y</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>블랭킹</translation>
    </message>
</context>
<context>
    <name>BlendFileTransfer</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>전송 중...</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP가 비어 있습니다</translation>
    </message>
    <message>
        <source>This projector does not support download DBF file</source>
        <translation>이 프로젝터는 DBF 파일 다운로드를 지원하지 않습니다</translation>
    </message>
    <message>
        <source>This projector does not support download DBD_BIAS file</source>
        <translation>이 프로젝터는 DBD_BIAS 파일 다운로드를 지원하지 않습니다</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>DBF 파일이 손상되었습니다(%1).</translation>
    </message>
    <message>
        <source>This projector does not support upload DBF file</source>
        <translation>이 프로젝터는 DBF 파일 업로드를 지원하지 않습니다</translation>
    </message>
    <message>
        <source>This projector does not support upload DBD_BIAS file</source>
        <translation>이 프로젝터는 DBD_BIAS 파일 업로드를 지원하지 않습니다</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Gain) file.</source>
        <translation>이 프로젝터는 DBF (Gain) 파일을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>This projector cannot delete the DBF (Bias) file.</source>
        <translation>이 프로젝터는 DBF (Bias) 파일을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>사용자 중단</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Gain) file.</source>
        <translation>프로젝터가 DBF (Gain) 파일을 거부했습니다.</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Gain) file.</source>
        <translation>프로젝터가 DBF (Gain) 파일을 삭제하지 않았습니다.</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.
Do you want to clear Blend Bias data in PC ?</source>
        <translation>블렌드 바이어스 파일이 비어 있습니다.
PC의 블렌드 바이어스 데이터를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>The projector refused the DBF (Bias) file.</source>
        <translation>프로젝터가 DBF (Bias) 파일을 거부했습니다.</translation>
    </message>
    <message>
        <source>The projector did not take the DBF (Bias) file.</source>
        <translation>프로젝터가 DBF (Bias) 파일을 받지 않았습니다.</translation>
    </message>
    <message>
        <source>The projector did not delete the DBF (Bias) file.</source>
        <translation>프로젝터가 DBF (Bias) 파일을 삭제하지 않았습니다.</translation>
    </message>
    <message>
        <source>The Blend Gain content is empty.
Do you want to clear Blend Gain data in PC ?</source>
        <translation>블렌드 게인 내용이 비어 있습니다.
PC의 블렌드 게인 데이터를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>The DBF file received from the projector is damaged (%1).</source>
        <translation>프로젝터에서 받은 DBF 파일이 손상되었습니다(%1).</translation>
    </message>
    <message>
        <source>The Blend Bias file is empty.</source>
        <translation>블렌드 바이어스 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>QTftp error: </source>
        <translation>QTftp 오류: </translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>명령 시간 초과</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>The projector did not answer (%1).</source>
        <translation>프로젝터가 응답하지 않았습니다(%1).</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>쓰는 중입니다. 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Finish reading.</source>
        <translation>읽기를 완료했습니다.</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>프로그래밍 오류.</translation>
    </message>
    <message>
        <source>Finish writing.</source>
        <translation>쓰기를 완료했습니다.</translation>
    </message>
</context>
<context>
    <name>CMsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CTitlebar</name>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CalibrationResults</name>
    <message>
        <source>%1 is no projector address</source>
        <translation>%1은(는) 프로젝터 주소가 아닙니다</translation>
    </message>
    <message>
        <source>%1 has no file service address (its last part is 255)</source>
        <translation>%1에 파일 서비스 주소가 없습니다(마지막 부분이 255임)</translation>
    </message>
    <message>
        <source>the file service address of %1 would be the broadcast address %2</source>
        <translation>%1의 파일 서비스 주소가 브로드캐스트 주소 %2이(가) 됩니다</translation>
    </message>
    <message>
        <source>no file name was chosen</source>
        <translation>선택한 파일 이름 없음</translation>
    </message>
    <message>
        <source>the calibration result %1 cannot be read</source>
        <translation>보정 결과 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>CalibrationRun</name>
    <message>
        <source>%1 did not close its shutter: it refused the command or did not answer.</source>
        <translation>%1이(가) 셔터를 닫지 않았습니다. 명령을 거부했거나 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 did not open its shutter: it refused the command or did not answer.</source>
        <translation>%1이(가) 셔터를 열지 않았습니다. 명령을 거부했거나 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was captured with it. Check the projector and its network connection, then try the step again.</source>
        <translation>이 프로젝터로는 아무것도 촬영되지 않았습니다. 프로젝터와 네트워크 연결을 확인한 뒤 이 단계를 다시 하십시오.</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>프로젝터 오류</translation>
    </message>
    <message>
        <source>The blend width &quot;%1&quot; of %2 is not a number</source>
        <translation>%2의 블렌드 폭 &quot;%1&quot;은(는) 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>%1 takes &quot;%2&quot; from %3 to %4, not %5 (blend width %6)</source>
        <translation>%1은(는) &quot;%2&quot;을(를) %3에서 %4(으)로 설정합니다. %5이(가) 아닙니다(블렌드 폭 %6)</translation>
    </message>
    <message>
        <source>Edge Blend Errors</source>
        <translation>엣지 블렌딩 오류</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Please choose a smaller blend width.</source>
        <translation>프로젝터에 아무것도 보내지 않았습니다. 더 작은 블렌드 폭을 선택하십시오.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please use the same model of projectors</source>
        <translation>같은 모델의 프로젝터를 사용하십시오</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>레이아웃 오류</translation>
    </message>
    <message>
        <source>Please fill the layout</source>
        <translation>레이아웃을 채우십시오</translation>
    </message>
    <message>
        <source>Need more one projector</source>
        <translation>프로젝터가 두 대 이상 필요합니다</translation>
    </message>
    <message>
        <source>Method Error</source>
        <translation>방식 오류</translation>
    </message>
    <message>
        <source>Please select a method to do</source>
        <translation>방식을 선택하십시오</translation>
    </message>
    <message>
        <source>Projectors do not support this function</source>
        <translation>프로젝터가 이 기능을 지원하지 않습니다</translation>
    </message>
    <message>
        <source>Please Reset The Mosaic First, and Refresh the HDMI ouput</source>
        <translation>먼저 모자이크를 초기화하고 HDMI 출력을 새로 고치십시오</translation>
    </message>
    <message>
        <source>Projectors resolution are different</source>
        <translation>프로젝터의 해상도가 서로 다릅니다</translation>
    </message>
    <message>
        <source>Projector power is off</source>
        <translation>프로젝터 전원이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Does not support Custom Warp</source>
        <translation>사용자 지정 워핑을 지원하지 않습니다</translation>
    </message>
</context>
<context>
    <name>CameraCommands</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>전송 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>사용자 지정 워핑</translation>
    </message>
    <message>
        <source>Camera Assist</source>
        <translation>카메라 지원</translation>
    </message>
    <message>
        <source>Transfer Error</source>
        <translation>전송 오류</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>명령 오류</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>알 수 없는 명령</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP가 비어 있습니다</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>명령 시간 초과</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>CameraMainWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source> Back </source>
        <translation> 뒤로 </translation>
    </message>
    <message>
        <source>      Next      </source>
        <translation>      다음      </translation>
    </message>
    <message>
        <source>Please select the function</source>
        <translation>기능을 선택하십시오</translation>
    </message>
    <message>
        <source>Screen Alignment</source>
        <translation>스크린 정렬</translation>
    </message>
    <message>
        <source>Image Matching</source>
        <translation>이미지 매칭</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>스태킹</translation>
    </message>
    <message>
        <source>Warp + Blending Area</source>
        <translation>워핑 + 블렌딩 영역</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>워핑</translation>
    </message>
    <message>
        <source>Blending Area</source>
        <translation>블렌딩 영역</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Apply Calibration Result</source>
        <translation>보정 결과 적용</translation>
    </message>
    <message>
        <source>Automatically adjust geometry settings to match target area for multi-projection.</source>
        <translation>멀티 프로젝션에서 목표 영역에 맞게 지오메트리 설정을 자동으로 조정합니다.</translation>
    </message>
    <message>
        <source>Adjust color HSG and brightness with camera assist to get color consistency for multi-projection.</source>
        <translation>카메라 지원으로 색상 HSG와 밝기를 조정하여 멀티 프로젝션의 색상을 일치시킵니다.</translation>
    </message>
    <message>
        <source>Automatically correct geometry settings in fix area when stacking settings of multi-projection.</source>
        <translation>멀티 프로젝션 스태킹 설정 시 고정 영역의 지오메트리 설정을 자동으로 보정합니다.</translation>
    </message>
    <message>
        <source>Camera  </source>
        <translation>카메라  </translation>
    </message>
    <message>
        <source>Projector Group  </source>
        <translation>프로젝터 그룹  </translation>
    </message>
    <message>
        <source>Display Output  </source>
        <translation>디스플레이 출력  </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>위치 X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>위치 Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>Region of Interest</source>
        <translation>관심 영역</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>누르고 있기 = 자동 반복</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>렌즈</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>스텝</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>15 cm</source>
        <translation>15 cm</translation>
    </message>
    <message>
        <source>20 cm</source>
        <translation>20 cm</translation>
    </message>
    <message>
        <source>30 cm</source>
        <translation>30 cm</translation>
    </message>
    <message>
        <source>40 cm</source>
        <translation>40 cm</translation>
    </message>
    <message>
        <source>50 cm</source>
        <translation>50 cm</translation>
    </message>
    <message>
        <source>100 cm</source>
        <translation>100 cm</translation>
    </message>
    <message>
        <source>150 cm</source>
        <translation>150 cm</translation>
    </message>
    <message>
        <source>200 cm</source>
        <translation>200 cm</translation>
    </message>
    <message>
        <source>250 cm</source>
        <translation>250 cm</translation>
    </message>
    <message>
        <source>300 cm</source>
        <translation>300 cm</translation>
    </message>
    <message>
        <source>350 cm</source>
        <translation>350 cm</translation>
    </message>
    <message>
        <source>400 cm</source>
        <translation>400 cm</translation>
    </message>
    <message>
        <source>450 cm</source>
        <translation>450 cm</translation>
    </message>
    <message>
        <source>500 cm</source>
        <translation>500 cm</translation>
    </message>
    <message>
        <source>550 cm</source>
        <translation>550 cm</translation>
    </message>
    <message>
        <source>600 cm</source>
        <translation>600 cm</translation>
    </message>
    <message>
        <source>650 cm</source>
        <translation>650 cm</translation>
    </message>
    <message>
        <source>700 cm</source>
        <translation>700 cm</translation>
    </message>
    <message>
        <source>Threshold </source>
        <translation>임계값 </translation>
    </message>
    <message>
        <source>Image Threshold</source>
        <translation>이미지 임계값</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>반경 임계값</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>원 여백</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>명암비</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>셔터</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>검증</translation>
    </message>
    <message>
        <source>Start to collect information</source>
        <translation>정보 수집 시작</translation>
    </message>
    <message>
        <source>   Cancel   </source>
        <translation>   취소   </translation>
    </message>
    <message>
        <source>Adjust Mode</source>
        <translation>조정 모드</translation>
    </message>
    <message>
        <source>Node Select</source>
        <translation>노드 선택</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Left Top</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Right Top</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Left Bottom</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Right Bottom</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Mid Top</source>
        <translation>중앙 위</translation>
    </message>
    <message>
        <source>Mid Bottom</source>
        <translation>중앙 아래</translation>
    </message>
    <message>
        <source>Blending Area Settings</source>
        <translation>블렌딩 영역 설정</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>테스트 패턴</translation>
    </message>
    <message>
        <source>Geometry Pattern</source>
        <translation>지오메트리 패턴</translation>
    </message>
    <message>
        <source>Pure Color Pattern</source>
        <translation>단색 패턴</translation>
    </message>
    <message>
        <source>Test Pattern </source>
        <translation>테스트 패턴 </translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>빨강 게인</translation>
    </message>
    <message>
        <source>Light Power </source>
        <translation>광원 출력 </translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>초록 게인</translation>
    </message>
    <message>
        <source>Color Tesmperature</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>5400K</source>
        <translation>5400K</translation>
    </message>
    <message>
        <source>6500K</source>
        <translation>6500K</translation>
    </message>
    <message>
        <source>7500K</source>
        <translation>7500K</translation>
    </message>
    <message>
        <source>9300K</source>
        <translation>9300K</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>네이티브</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>파랑 게인</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>       Initial       </source>
        <translation>       초기       </translation>
    </message>
    <message>
        <source>Prj  Lens Control  </source>
        <translation>프로젝터 렌즈 제어  </translation>
    </message>
    <message>
        <source>        Camera Filtering    </source>
        <translation>        카메라 필터링    </translation>
    </message>
    <message>
        <source>   Fine Tune    </source>
        <translation>   미세 조정    </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Start to calibrate</source>
        <translation>보정 시작</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>네트워크 연결 오류</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>다음 항목을 확인하십시오</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>프로젝터 연결.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>네트워크 연결</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please change the camera</source>
        <translation>카메라를 변경하십시오</translation>
    </message>
    <message>
        <source>Camera Error - St2</source>
        <translation>카메라 오류 - St2</translation>
    </message>
    <message>
        <source>Please set a usable camera</source>
        <translation>사용 가능한 카메라를 설정하십시오</translation>
    </message>
    <message>
        <source>Camera Error - St1</source>
        <translation>카메라 오류 - St1</translation>
    </message>
    <message>
        <source>Please set an available camera</source>
        <translation>사용 가능한 카메라를 설정하십시오</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>카메라 오류</translation>
    </message>
    <message>
        <source>Connection Errors</source>
        <translation>연결 오류</translation>
    </message>
    <message>
        <source>Please check the connection</source>
        <translation>연결을 확인하십시오</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>레이아웃 오류</translation>
    </message>
    <message>
        <source>Projector Error</source>
        <translation>프로젝터 오류</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source> Finish </source>
        <translation> 완료 </translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>메시 파일 저장</translation>
    </message>
    <message>
        <source>xml</source>
        <translation>xml</translation>
    </message>
    <message>
        <source>Export Errors</source>
        <translation>내보내기 오류</translation>
    </message>
    <message>
        <source>The mesh of %1 was not exported</source>
        <translation>%1의 메시를 내보내지 않았습니다</translation>
    </message>
    <message>
        <source>Folder Error</source>
        <translation>폴더 오류</translation>
    </message>
    <message>
        <source>The calibration folder can not be created</source>
        <translation>보정 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Please fill all layout with projector</source>
        <translation>레이아웃의 모든 위치에 프로젝터를 배치하십시오</translation>
    </message>
    <message>
        <source>Display Error</source>
        <translation>표시 오류</translation>
    </message>
    <message>
        <source>Please select Display Device Correctly</source>
        <translation>디스플레이 장치를 올바르게 선택하십시오</translation>
    </message>
    <message>
        <source>Function Error</source>
        <translation>기능 오류</translation>
    </message>
    <message>
        <source>Please select a function to do</source>
        <translation>실행할 기능을 선택하십시오</translation>
    </message>
    <message>
        <source>Please select an available camera</source>
        <translation>사용 가능한 카메라를 선택하십시오</translation>
    </message>
    <message>
        <source>Please set more than 1 projector in the layout</source>
        <translation>레이아웃에 프로젝터를 2대 이상 설정하십시오</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>자동 보정</translation>
    </message>
    <message>
        <source>Are you sure you want to do the calibration</source>
        <translation>보정을 실행하시겠습니까?</translation>
    </message>
    <message>
        <source>All settings will be reset.</source>
        <translation>모든 설정이 초기화됩니다.</translation>
    </message>
    <message>
        <source>Projectors do not support this function.</source>
        <translation>프로젝터가 이 기능을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Mosaic Error</source>
        <translation>모자이크 오류</translation>
    </message>
    <message>
        <source>Please reset the Mosaic, you can press the default button beside the function combobox</source>
        <translation>모자이크를 재설정하십시오. 기능 콤보 상자 옆의 기본값 버튼을 누르면 됩니다</translation>
    </message>
    <message>
        <source>Please make sure the settings are well for calibration</source>
        <translation>보정에 적합한 설정인지 확인하십시오</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>More than 1 output</source>
        <translation>출력 2개 이상</translation>
    </message>
    <message>
        <source>Not the same display output</source>
        <translation>디스플레이 출력이 같지 않습니다</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Projector %1 of %2: %3</source>
        <translation>프로젝터 %1 / %2: %3</translation>
    </message>
    <message>
        <source>Verifying, please wait.</source>
        <translation>검증 중입니다. 잠시 기다려 주십시오.</translation>
    </message>
</context>
<context>
    <name>CatalogueLabel</name>
    <message>
        <source>0.5 ms</source>
        <translation>0.5 ms</translation>
    </message>
    <message>
        <source>1.0 ms</source>
        <translation>1.0 ms</translation>
    </message>
    <message>
        <source>1.5 ms</source>
        <translation>1.5 ms</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>12G-SDI</source>
        <translation>12G-SDI</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>2.0 HDR</source>
        <translation>2.0 HDR</translation>
    </message>
    <message>
        <source>2.0 ms</source>
        <translation>2.0 ms</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>25 min</source>
        <translation>25 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>35 min</source>
        <translation>35 min</translation>
    </message>
    <message>
        <source>40 min</source>
        <translation>40 min</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>50 min</source>
        <translation>50 min</translation>
    </message>
    <message>
        <source>55 min</source>
        <translation>55 min</translation>
    </message>
    <message>
        <source>60 min</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>호</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Auto 3D</source>
        <translation>자동 3D</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>천장</translation>
    </message>
    <message>
        <source>Ceiling Front</source>
        <translation>천장 전면</translation>
    </message>
    <message>
        <source>Ceiling Rear</source>
        <translation>천장 후면</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>중앙</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>체커보드</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>시네마</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>닫힘</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>차가움</translation>
    </message>
    <message>
        <source>Color Bar</source>
        <translation>컬러 바</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>쿨</translation>
    </message>
    <message>
        <source>Cooling Down</source>
        <translation>냉각 중</translation>
    </message>
    <message>
        <source>Corner Adjustment</source>
        <translation>코너 조정</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>사용자 지정 워핑</translation>
    </message>
    <message>
        <source>DCI-P3</source>
        <translation>DCI-P3</translation>
    </message>
    <message>
        <source>DICOM SIM.</source>
        <translation>DICOM SIM.</translation>
    </message>
    <message>
        <source>DVI-D</source>
        <translation>DVI-D</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>디테일</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>DisplayPort</source>
        <translation>DisplayPort</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Eco</source>
        <translation>에코</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>External</source>
        <translation>외부</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>필름</translation>
    </message>
    <message>
        <source>Frame Packing</source>
        <translation>프레임 패킹</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>프레임 순차</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Free Form (OSD)</source>
        <translation>자유형(OSD)</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>전면</translation>
    </message>
    <message>
        <source>Front + Rear</source>
        <translation>전면 + 후면</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Full (0-255)</source>
        <translation>전체 (0-255)</translation>
    </message>
    <message>
        <source>Gains and Lifts</source>
        <translation>게인 및 리프트</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>그래픽</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>그리드</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>HDMI 1</source>
        <translation>HDMI 1</translation>
    </message>
    <message>
        <source>HDMI 2</source>
        <translation>HDMI 2</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>내부</translation>
    </message>
    <message>
        <source>Keystone</source>
        <translation>키스톤</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>램프</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>레이저</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>제한</translation>
    </message>
    <message>
        <source>Limited (16-235)</source>
        <translation>제한 (16-235)</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>로고</translation>
    </message>
    <message>
        <source>Long Throw</source>
        <translation>장초점</translation>
    </message>
    <message>
        <source>Manual Color Matching</source>
        <translation>수동 색상 매칭</translation>
    </message>
    <message>
        <source>Memory 1</source>
        <translation>메모리 1</translation>
    </message>
    <message>
        <source>Memory 2</source>
        <translation>메모리 2</translation>
    </message>
    <message>
        <source>Memory 3</source>
        <translation>메모리 3</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>영화</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>네이티브</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>중립</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열림</translation>
    </message>
    <message>
        <source>Other, see model</source>
        <translation>기타, 모델 참조</translation>
    </message>
    <message>
        <source>PBP</source>
        <translation>PBP</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>Pincushion</source>
        <translation>핀쿠션</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>프레젠테이션</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>후면</translation>
    </message>
    <message>
        <source>Rec.2020</source>
        <translation>Rec.2020</translation>
    </message>
    <message>
        <source>Rec.709</source>
        <translation>Rec.709</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Short Throw</source>
        <translation>단초점</translation>
    </message>
    <message>
        <source>Side-by-Side</source>
        <translation>사이드 바이 사이드</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>테이블</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Top/Bottom</source>
        <translation>상하</translation>
    </message>
    <message>
        <source>UST-lens</source>
        <translation>UST 렌즈</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>사용자 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>사용자 2</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>사용자 매핑</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Wall Corner</source>
        <translation>벽 모서리</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>따뜻함</translation>
    </message>
    <message>
        <source>Warming Up</source>
        <translation>예열 중</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>White &quot;full&quot;</source>
        <translation>흰색 &quot;전체&quot;</translation>
    </message>
    <message>
        <source>YUV</source>
        <translation>YUV</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
</context>
<context>
    <name>CmdConsolePage</name>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>CmdWidget</name>
    <message>
        <source>Command</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>labelModelName</source>
        <translation>labelModelName</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>IP:Category</source>
        <translation>IP:범주</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>기능 이름</translation>
    </message>
    <message>
        <source>OP Command</source>
        <translation>OP 명령</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>ColorMainWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>Reset settings of current picture mode</source>
        <translation>현재 영상 모드 설정 재설정</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Reset color settings</source>
        <translation>색상 설정 재설정</translation>
    </message>
    <message>
        <source>Hue, saturation and gain are set in the color mode &quot;%1&quot;: choose it under &quot;%2&quot;.</source>
        <translation>색조, 채도 및 게인은 색상 모드 &quot;%1&quot;에서 설정합니다. &quot;%2&quot;에서 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>ColorSelectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>색상 선택</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>색 공간</translation>
    </message>
    <message>
        <source>HDMI Range</source>
        <translation>HDMI 범위</translation>
    </message>
    <message>
        <source>HDMI Format</source>
        <translation>HDMI 포맷</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>색 영역</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>색상 모드</translation>
    </message>
    <message>
        <source>ColorMax</source>
        <translation>ColorMax</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Auto Test Pattern</source>
        <translation>자동 테스트 패턴</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>네이티브</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>리프트</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>이미지 블랭킹</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>All settings of the current pirture mode will be reset, are you sure you want to proceed ?</source>
        <translation>현재 영상 모드의 모든 설정이 초기화됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
</context>
<context>
    <name>ColourMatch</name>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>projector %1</source>
        <translation>프로젝터 %1</translation>
    </message>
    <message>
        <source>the red gain of white</source>
        <translation>흰색의 빨강 게인</translation>
    </message>
    <message>
        <source>the green gain of white</source>
        <translation>흰색의 초록 게인</translation>
    </message>
    <message>
        <source>the blue gain of white</source>
        <translation>흰색의 파랑 게인</translation>
    </message>
    <message>
        <source>a gain of white</source>
        <translation>흰색 게인 중 하나</translation>
    </message>
    <message>
        <source>the red gain</source>
        <translation>빨강 게인</translation>
    </message>
    <message>
        <source>the green gain</source>
        <translation>초록 게인</translation>
    </message>
    <message>
        <source>the blue gain</source>
        <translation>파랑 게인</translation>
    </message>
    <message>
        <source>the cyan gain</source>
        <translation>청록 게인</translation>
    </message>
    <message>
        <source>the magenta gain</source>
        <translation>자홍 게인</translation>
    </message>
    <message>
        <source>the yellow gain</source>
        <translation>노랑 게인</translation>
    </message>
    <message>
        <source>the colour&apos;s gain</source>
        <translation>해당 색의 게인</translation>
    </message>
    <message>
        <source>not closer: the previous values were put back</source>
        <translation>가까워지지 않아 이전 값으로 되돌림</translation>
    </message>
    <message>
        <source>the correction did not settle</source>
        <translation>보정이 안정되지 않음</translation>
    </message>
    <message>
        <source>How far apart the projectors are (camera, before and after):</source>
        <translation>프로젝터 간 차이(카메라, 조정 전과 후):</translation>
    </message>
    <message>
        <source>The projectors&apos; white differs more than the white gains&apos; matching windows can make up: the light power of the brighter ones, on this page, brings them closer.</source>
        <translation>프로젝터 간 흰색 차이가 흰색 게인의 매칭 범위로 보정할 수 있는 정도보다 큽니다. 이 페이지에서 더 밝은 프로젝터의 광원 출력을 조정하면 차이가 줄어듭니다.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured and taken out (up to %1 % in the regions measured).</source>
        <translation>영상 가장자리로 갈수록 어두워지는 카메라의 주변 감광을 측정하여 보정했습니다(측정한 영역에서 최대 %1 %).</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges was measured: under 0.5 % in the regions measured.</source>
        <translation>영상 가장자리로 갈수록 어두워지는 카메라의 주변 감광을 측정했습니다. 측정한 영역에서 0.5 % 미만입니다.</translation>
    </message>
    <message>
        <source>The camera&apos;s fall-off toward its picture&apos;s edges could not be measured: part of a difference may be the camera&apos;s.</source>
        <translation>영상 가장자리로 갈수록 어두워지는 카메라의 주변 감광을 측정할 수 없었습니다. 차이의 일부는 카메라 때문일 수 있습니다.</translation>
    </message>
    <message>
        <source>the matching windows cannot close the rest</source>
        <translation>매칭 범위로는 남은 차이를 없앨 수 없음</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching window %2..%3 (%4 at %5, %6 at %7)</source>
        <translation>%1(으)로는 매칭 범위 %2..%3 안에서 남은 차이를 없앨 수 없습니다(%4: %5, %6: %7)</translation>
    </message>
    <message>
        <source>%1 cannot close the rest within its matching windows (%2 at %3 of %4..%5, %6 at %7 of %8..%9)</source>
        <translation>%1(으)로는 매칭 범위 안에서 남은 차이를 없앨 수 없습니다(%2: %3, 범위 %4..%5 / %6: %7, 범위 %8..%9)</translation>
    </message>
</context>
<context>
    <name>ColourRoad</name>
    <message>
        <source>Checking the colours</source>
        <translation>색을 확인하는 중</translation>
    </message>
    <message>
        <source>The camera&apos;s measurements do not fit what was asked (a level beyond 255, or another number of points).
Check the camera, then start again.</source>
        <translation>카메라의 측정값이 요청과 맞지 않습니다(255를 넘는 레벨 또는 다른 점 개수).
카메라를 확인한 뒤 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The camera did not answer: %1</source>
        <translation>카메라가 응답하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>The camera does not answer its measurements.
Check the camera and its address, then start again.</source>
        <translation>카메라가 측정에 응답하지 않습니다.
카메라와 주소를 확인한 뒤 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The camera sees little light from %1 in white.
Check that its shutter is open and that it shows its display output, then start again.</source>
        <translation>카메라에서 %1의 흰색 빛이 약합니다.
셔터가 열려 있고 해당 디스플레이 출력을 표시하는지 확인한 뒤 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The camera sees %1 hardly brighter in white than in black.
Darken the room or raise the camera&apos;s exposure, then start again.</source>
        <translation>카메라에서 %1의 흰색이 검은색보다 거의 밝지 않습니다.
방을 어둡게 하거나 카메라의 노출을 올린 뒤 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The camera never saw %1 show the colour asked for.
Check that each display output feeds its projector, then start again.</source>
        <translation>카메라가 %1이(가) 요청한 색을 표시하는 것을 한 번도 보지 못했습니다.
각 디스플레이 출력이 해당 프로젝터에 연결되어 있는지 확인한 뒤 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting put back.</source>
        <translation>%1이(가) 되돌린 색 설정을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 did not take a colour setting (refused, or no answer).
Check the projector, then start again.</source>
        <translation>%1이(가) 색 설정을 받아들이지 않았습니다(거부 또는 응답 없음).
프로젝터를 확인한 뒤 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The camera clipped at 255: its light was lowered to %1 Hz, ISO %2.</source>
        <translation>카메라가 255에서 포화되었습니다. 광량을 %1 Hz, ISO %2(으)로 낮췄습니다.</translation>
    </message>
    <message>
        <source>The camera clips at 255 even with its least light.
Dim the projectors or move the camera away, then start again.</source>
        <translation>카메라가 가장 낮은 광량에서도 255에서 포화됩니다.
프로젝터를 어둡게 하거나 카메라를 멀리 옮긴 뒤 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The camera&apos;s picture is clipped at 255 in the projectors&apos; regions.
Lower the camera&apos;s exposure, then start again.</source>
        <translation>프로젝터 영역에서 카메라 영상이 255에서 포화됩니다.
카메라의 노출을 낮춘 뒤 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Colour matching cancelled: the colour settings were put back.</source>
        <translation>색 매칭을 취소했습니다. 색 설정을 되돌렸습니다.</translation>
    </message>
    <message>
        <source>The colour settings were put back as they were.</source>
        <translation>색 설정을 원래대로 되돌렸습니다.</translation>
    </message>
    <message>
        <source>Colour Matching</source>
        <translation>색 매칭</translation>
    </message>
    <message>
        <source>HSG White Calibration</source>
        <translation>HSG 보정(흰색)</translation>
    </message>
    <message>
        <source>HSG Red Calibration</source>
        <translation>HSG 보정(빨강)</translation>
    </message>
    <message>
        <source>HSG Green Calibration</source>
        <translation>HSG 보정(초록)</translation>
    </message>
    <message>
        <source>HSG Blue Calibration</source>
        <translation>HSG 보정(파랑)</translation>
    </message>
    <message>
        <source>HSG Cyan Calibration</source>
        <translation>HSG 보정(청록)</translation>
    </message>
    <message>
        <source>HSG Magenta Calibration</source>
        <translation>HSG 보정(자홍)</translation>
    </message>
    <message>
        <source>HSG Yellow Calibration</source>
        <translation>HSG 보정(노랑)</translation>
    </message>
    <message>
        <source>No pictures arrive from the camera.
Check that the camera is on and sends its pictures, then start again.</source>
        <translation>카메라에서 영상이 오지 않습니다.
카메라가 켜져 있고 영상을 보내는지 확인한 뒤 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>The camera still sees the region of the projector before.</source>
        <translation>카메라에 아직 이전 프로젝터의 영역이 보입니다.</translation>
    </message>
    <message>
        <source>Noise Error</source>
        <translation>노이즈 오류</translation>
    </message>
    <message>
        <source>Please adjust threshold to make environment lux noise lower or turn the light off</source>
        <translation>주변 조명의 노이즈가 줄도록 임계값을 조정하거나 조명을 끄십시오</translation>
    </message>
    <message>
        <source>Cannot write the colour result of %1</source>
        <translation>%1의 색 결과를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>colour step</source>
        <translation>색 단계</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>거부됨</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>네트워크 연결 오류</translation>
    </message>
    <message>
        <source>These projectors did not take every colour setting</source>
        <translation>이 프로젝터들이 모든 색 설정을 받아들이지 않았습니다</translation>
    </message>
</context>
<context>
    <name>CommandConsole</name>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>영상</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>렌즈</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>EdgeBlend</source>
        <translation>엣지 블렌딩</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>지오메트리</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>마스킹</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>CustomLogo</source>
        <translation>사용자 지정 로고</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>셔터</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
</context>
<context>
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>입력 선택</translation>
    </message>
    <message>
        <source>Resync</source>
        <translation>재동기화</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>이미지 블랭킹</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>테스트 패턴</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>체커보드</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>크로스해치</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>V 버스트</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>H 버스트</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>컬러 바</translation>
    </message>
</context>
<context>
    <name>ConsoleWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save Log File As</source>
        <translation>로그 파일 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>로그 파일 저장 오류!</translation>
    </message>
</context>
<context>
    <name>CustomLogoMainWidget</name>
    <message>
        <source>Custom Logo</source>
        <translation>사용자 지정 로고</translation>
    </message>
    <message>
        <source>Native Resolution</source>
        <translation>네이티브 해상도</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>프로젝터에 쓰기</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>CustomWarp</name>
    <message>
        <source>Command Error</source>
        <translation>명령 오류</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>알 수 없는 명령</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP가 비어 있습니다</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>명령 시간 초과</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>CustomWarpFiles</name>
    <message>
        <source>Save Warp file</source>
        <translation>워핑 파일 저장</translation>
    </message>
    <message>
        <source>Warp files (*.%1)</source>
        <translation>워핑 파일 (*.%1)</translation>
    </message>
    <message>
        <source>View warp file</source>
        <translation>워핑 파일 보기</translation>
    </message>
    <message>
        <source>Can not open custom warp file.</source>
        <translation>사용자 지정 워핑 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Open correction file</source>
        <translation>보정 파일 열기</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>DCT mesh dots empty.</source>
        <translation>DCT 메시 점이 비어 있습니다.</translation>
    </message>
    <message>
        <source>open file for write fail.</source>
        <translation>쓰기용으로 파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Invalid file for custom warp project.</source>
        <translation>유효한 사용자 지정 워핑 프로젝트 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2)</source>
        <translation>메시 파일 (*.%1 *.%2)</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>메시 파일 열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>The warp project could not be saved as file:</source>
        <translation>워핑 프로젝트를 다음 파일로 저장할 수 없습니다:</translation>
    </message>
    <message>
        <source>The warp project is saved as file:</source>
        <translation>워핑 프로젝트를 다음 파일로 저장했습니다:</translation>
    </message>
    <message>
        <source>Save Mesh file</source>
        <translation>메시 파일 저장</translation>
    </message>
    <message>
        <source>Mesh files (*.%1)</source>
        <translation>메시 파일 (*.%1)</translation>
    </message>
    <message>
        <source>The mesh is saved as file:</source>
        <translation>메시를 다음 파일로 저장했습니다:</translation>
    </message>
    <message>
        <source>The warp file could not be written: %1 (%2)</source>
        <translation>워핑 파일을 쓸 수 없습니다: %1(%2)</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1행, %2열</translation>
    </message>
    <message>
        <source>The warp cannot be computed: rows or columns of the grid cross or touch. Move the control points at %1 (counted from the top left) so that they no longer do; the warp was not written.</source>
        <translation>워핑을 계산할 수 없습니다. 그리드의 행 또는 열이 교차하거나 맞닿아 있습니다. %1(왼쪽 위부터 센 위치)의 제어점을 이동하여 교차하거나 맞닿지 않도록 하십시오. 워핑은 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>The warp cannot be written: it reaches (%1, %2), beyond the range the projector can hold. Move the control points at %3 (counted from the top left) back toward the panel; the warp was not written.</source>
        <translation>워핑을 쓸 수 없습니다. (%1, %2)에 이르러 프로젝터가 처리할 수 있는 범위를 벗어납니다. %3(왼쪽 위부터 센 위치)의 제어점을 패널 쪽으로 되돌리십시오. 워핑은 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can hold; it was not opened.</source>
        <translation>메시 파일 %1은(는) 워핑을 (%2, %3)(으)로 옮겨 프로젝터가 처리할 수 있는 범위를 벗어납니다. 파일을 열지 않았습니다.</translation>
    </message>
    <message>
        <source>The editor of %1 shows no warp: no warp was made, nothing was sent to the projector. Open or reset the warp first.</source>
        <translation>%1의 편집기에 워핑이 표시되지 않습니다. 워핑을 만들지 않았고 프로젝터에 아무것도 보내지 않았습니다. 먼저 워핑을 열거나 초기화하십시오.</translation>
    </message>
</context>
<context>
    <name>CustomWarpItem</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Align Selected Grids</source>
        <translation>선택한 그리드 정렬</translation>
    </message>
    <message>
        <source>Reset Selected Grids</source>
        <translation>선택한 그리드 재설정</translation>
    </message>
    <message>
        <source>Row Grids Symmetry</source>
        <translation>행 그리드 대칭</translation>
    </message>
    <message>
        <source>Column Grids Symmetry</source>
        <translation>열 그리드 대칭</translation>
    </message>
    <message>
        <source>Row Grids Evenly</source>
        <translation>행 그리드 균등 배치</translation>
    </message>
    <message>
        <source>Column Grids Evenly</source>
        <translation>열 그리드 균등 배치</translation>
    </message>
    <message>
        <source>Add Vertical Line</source>
        <translation>세로선 추가</translation>
    </message>
    <message>
        <source>Add Horizontal Line</source>
        <translation>가로선 추가</translation>
    </message>
    <message>
        <source>Delete Vertical Line</source>
        <translation>세로선 삭제</translation>
    </message>
    <message>
        <source>Delete Horizontal Line</source>
        <translation>가로선 삭제</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>CustomWarpLink</name>
    <message>
        <source>Transferring in progress...</source>
        <translation>전송 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>사용자 지정 워핑</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>명령 오류</translation>
    </message>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>유효한 사용자 지정 워핑 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>작업 시간 초과</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>소켓 바인딩 실패
이미 바인딩되어 있거나 root 권한이 필요할 수 있습니다</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>사용자 중단</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>프로젝터의 명령 파일에 &quot;%1&quot; 명령이 없습니다.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>프로젝터가 &quot;%1&quot; 명령에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>프로젝터가 켜져 있고 연결되는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>프로젝터가 &quot;%1&quot; 명령을 알지 못합니다.</translation>
    </message>
    <message>
        <source>The &quot;%1&quot; command could not be sent: the projector has no address.</source>
        <translation>&quot;%1&quot; 명령을 보낼 수 없습니다: 프로젝터에 주소가 없습니다.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>프로젝터가 &quot;%1&quot; 명령을 거부했습니다.</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>프로젝터에 화면이 표시되고 다른 전송이 진행 중이지 않을 때까지 기다린 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The warp file could not be made, nothing was sent.</source>
        <translation>워핑 파일을 만들 수 없어 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>No receive command fits the projector&apos;s Smooth Picture setting.</source>
        <translation>프로젝터의 Smooth Picture 설정에 맞는 수신 명령이 없습니다.</translation>
    </message>
    <message>
        <source>The transfer was stopped.</source>
        <translation>전송이 중지되었습니다.</translation>
    </message>
    <message>
        <source>The projector sent an invalid file (%1).</source>
        <translation>프로젝터가 잘못된 파일을 보냈습니다(%1).</translation>
    </message>
    <message>
        <source>Write a warp into the projector&apos;s memory, then read it again.</source>
        <translation>프로젝터의 메모리에 워핑을 쓴 후 다시 읽으십시오.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then try again.</source>
        <translation>프로젝터와의 네트워크 연결을 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Reading the file %1 from the projector failed (%2).</source>
        <translation>프로젝터에서 파일 %1을(를) 읽지 못했습니다(%2).</translation>
    </message>
    <message>
        <source>Sending the file %1 to the projector failed (%2).</source>
        <translation>프로젝터로 파일 %1을(를) 보내지 못했습니다(%2).</translation>
    </message>
</context>
<context>
    <name>CustomWarpSingleMain</name>
    <message>
        <source>Multi View</source>
        <translation>다중 보기</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>단일 보기</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>프로젝터에 쓰기</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>전송 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>사용자 지정 워핑</translation>
    </message>
</context>
<context>
    <name>CustomWarpView</name>
    <message>
        <source>Custom warp written to the projector.</source>
        <translation>프로젝터에 사용자 지정 워핑을 썼습니다.</translation>
    </message>
    <message>
        <source>Writing the custom warp failed.</source>
        <translation>사용자 지정 워핑을 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Custom warp shown on the projector.</source>
        <translation>프로젝터에 사용자 지정 워핑을 표시했습니다.</translation>
    </message>
    <message>
        <source>Showing the custom warp failed.</source>
        <translation>사용자 지정 워핑을 표시하지 못했습니다.</translation>
    </message>
    <message>
        <source>Custom warp read from the projector.</source>
        <translation>프로젝터에서 사용자 지정 워핑을 읽었습니다.</translation>
    </message>
    <message>
        <source>Reading the custom warp failed.</source>
        <translation>사용자 지정 워핑을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Custom warp memory cleared.</source>
        <translation>사용자 지정 워핑 메모리를 지웠습니다.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory failed.</source>
        <translation>사용자 지정 워핑 메모리를 지우지 못했습니다.</translation>
    </message>
    <message>
        <source>Grab point shown on the projector.</source>
        <translation>프로젝터에 그랩 포인트를 표시했습니다.</translation>
    </message>
    <message>
        <source>Showing the grab point failed.</source>
        <translation>그랩 포인트를 표시하지 못했습니다.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>사용자 지정 워핑</translation>
    </message>
    <message>
        <source>Writing the custom warp to %1 failed.</source>
        <translation>%1에 사용자 지정 워핑을 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Reading the custom warp from %1 failed.</source>
        <translation>%1에서 사용자 지정 워핑을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Nothing was written to %1.</source>
        <translation>%1에 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was read from %1.</source>
        <translation>%1에서 아무것도 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>%1에 쓰지 않음: %2</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>%1에서 읽지 않음: %2</translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>제외됨 %1: %2</translation>
    </message>
    <message>
        <source>Not written, as the transfer was stopped: %1.</source>
        <translation>전송이 중지되어 쓰지 않음: %1.</translation>
    </message>
    <message>
        <source>Not read, as the transfer was stopped: %1.</source>
        <translation>전송이 중지되어 읽지 않음: %1.</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>프로젝터에 썼습니다: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>프로젝터에서 읽었습니다: %1.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was written.</source>
        <translation>보기에 프로젝터가 없습니다: 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>The view shows no projector: nothing was read.</source>
        <translation>보기에 프로젝터가 없습니다: 아무것도 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>Showing the custom warp on %1 failed.</source>
        <translation>%1에서 사용자 지정 워핑을 표시하지 못했습니다.</translation>
    </message>
    <message>
        <source>Clearing the custom warp memory of %1 failed.</source>
        <translation>%1의 사용자 지정 워핑 메모리를 지우지 못했습니다.</translation>
    </message>
    <message>
        <source>Showing the grab point on %1 failed.</source>
        <translation>%1에서 그랩 포인트를 표시하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CustomWarpWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>프로젝터에 쓰기</translation>
    </message>
    <message>
        <source>Custom Warp Control</source>
        <translation>사용자 지정 워핑 제어</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>프로젝터에 쓰기</translation>
    </message>
    <message>
        <source>Columns (2-33)</source>
        <translation>열 (2-33)</translation>
    </message>
    <message>
        <source>Rows (2-33)</source>
        <translation>행 (2-33)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>그리드</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Symmetric</source>
        <translation>대칭</translation>
    </message>
    <message>
        <source>Snap Mode</source>
        <translation>스냅 모드</translation>
    </message>
    <message>
        <source>Spread Mode</source>
        <translation>스프레드 모드</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Reset mesh</source>
        <translation>메시 재설정</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Refresh warp after changing smooth picture</source>
        <translation>스무스 픽처 변경 후 워핑 새로 고침</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>노드 색상</translation>
    </message>
    <message>
        <source>Node Border Color</source>
        <translation>노드 테두리 색상</translation>
    </message>
    <message>
        <source>Node Border</source>
        <translation>노드 테두리</translation>
    </message>
    <message>
        <source>Selected Node Color</source>
        <translation>선택한 노드 색상</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>선택한 노드</translation>
    </message>
    <message>
        <source>Selected Node Border Color</source>
        <translation>선택한 노드 테두리 색상</translation>
    </message>
    <message>
        <source>Selected Border</source>
        <translation>선택 테두리</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>선 색상</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>HSG White</source>
        <translation>HSG 흰색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Warp File</source>
        <translation>워핑 파일</translation>
    </message>
    <message>
        <source>Open Mesh file</source>
        <translation>메시 파일 열기</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Save mesh as</source>
        <translation>메시 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Keyboard Move Distance</source>
        <translation>키보드 이동 거리</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Columns (%1-%2)</source>
        <translation>열 (%1-%2)</translation>
    </message>
    <message>
        <source>Rows (%1-%2)</source>
        <translation>행 (%1-%2)</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>평면</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>곡면</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>The resolution may cause the existing warp to be modified.</source>
        <translation>이 해상도로 인해 기존 워핑이 변경될 수 있습니다.</translation>
    </message>
    <message>
        <source>Do you want to change?</source>
        <translation>변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>Mesh files (*.%1 *.%2 *.%3)</source>
        <translation>메시 파일 (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>Memory User %1 is Empty.</source>
        <translation>사용자 메모리 %1이(가) 비어 있습니다.</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>업데이트 정보</translation>
    </message>
    <message>
        <source>The projector answered memory %1, which does not exist.</source>
        <translation>프로젝터가 존재하지 않는 메모리 %1을(를) 응답했습니다.</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>사용자 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>사용자 2</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>노드 또는 선을 선택합니다.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>프로젝터를 선택합니다.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>모든 노드를 선택합니다.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>지오메트리</translation>
    </message>
</context>
<context>
    <name>DMeshWidget</name>
    <message>
        <source>Not read</source>
        <translation>읽지 않음</translation>
    </message>
</context>
<context>
    <name>DbfFile</name>
    <message>
        <source>shorter than a header</source>
        <translation>헤더보다 짧음</translation>
    </message>
    <message>
        <source>size fields unreadable</source>
        <translation>크기 필드를 읽을 수 없음</translation>
    </message>
    <message>
        <source>class %1 with %2 x %3 is no panel geometry</source>
        <translation>%2 x %3의 클래스 %1은(는) 패널 지오메트리가 아닙니다</translation>
    </message>
    <message>
        <source>header checksum</source>
        <translation>헤더 체크섬</translation>
    </message>
    <message>
        <source>body checksum</source>
        <translation>본문 체크섬</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>열 수 없음</translation>
    </message>
    <message>
        <source>larger than any blend file</source>
        <translation>어떤 블렌드 파일보다도 큼</translation>
    </message>
</context>
<context>
    <name>DialogAddProject</name>
    <message>
        <source>New Project</source>
        <translation>새 프로젝트</translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation>새 프로젝트 만들기 실패</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>프로젝트가 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>DialogAddProjector</name>
    <message>
        <source>Add a Projector</source>
        <translation>프로젝터 추가</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Add a group first.</source>
        <translation>먼저 그룹을 추가하십시오.</translation>
    </message>
</context>
<context>
    <name>DialogAddSchedule</name>
    <message>
        <source>New Scheduled Task</source>
        <translation>새 예약 작업</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>빈도</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Edit Scheduled Task</source>
        <translation>예약 작업 편집</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Please select a day.</source>
        <translation>요일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>일</translation>
    </message>
    <message>
        <source>%1 %2 does not exist here: the clocks are put forward over it that night. Please choose another time or another start date.</source>
        <translation>%1 %2은(는) 이 지역에 존재하지 않습니다. 그날 밤 시계가 이 시간을 건너뛰어 앞당겨집니다. 다른 시간이나 다른 시작 날짜를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>DialogBackup</name>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>접두사</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>프로젝터</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- 설정 백업 ---</translation>
    </message>
    <message>
        <source>no settings known for this projector, no file written</source>
        <translation>이 프로젝터에 대해 알려진 설정이 없어 파일을 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>no file written</source>
        <translation>쓴 파일 없음</translation>
    </message>
    <message>
        <source>file name %1 is not usable</source>
        <translation>파일 이름 %1은(는) 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>file %1 could not be written</source>
        <translation>파일 %1을(를) 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Some projectors were not backed up:</source>
        <translation>일부 프로젝터가 백업되지 않았습니다:</translation>
    </message>
</context>
<context>
    <name>DialogNetworkConfig</name>
    <message>
        <source>Network Config</source>
        <translation>네트워크 구성</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>로컬 IP 인터페이스</translation>
    </message>
    <message>
        <source>Use this IP to connect targets</source>
        <translation>이 IP로 대상에 연결</translation>
    </message>
    <message>
        <source>Max Targets to Search</source>
        <translation>최대 검색 대상 수</translation>
    </message>
    <message>
        <source>Maxium targets to search</source>
        <translation>최대 검색 대상 수</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP 포트</translation>
    </message>
    <message>
        <source>UDP Port RX</source>
        <translation>UDP 수신 포트</translation>
    </message>
    <message>
        <source>UDP Port TX</source>
        <translation>UDP 송신 포트</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>저장 후 닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Enter a port from 1 to 65535</source>
        <translation>1~65535 사이의 포트를 입력하십시오</translation>
    </message>
    <message>
        <source>No interface found</source>
        <translation>인터페이스를 찾을 수 없음</translation>
    </message>
</context>
<context>
    <name>DialogOpenProject</name>
    <message>
        <source>Open Project</source>
        <translation>프로젝트 열기</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>프로젝터에 쓰기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>프로젝트 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this project ?</source>
        <translation>이 프로젝트를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>The project could not be deleted.</source>
        <translation>프로젝트를 삭제할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DialogReadProjector</name>
    <message>
        <source>Read Projector Settings</source>
        <translation>프로젝터 설정 읽기</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>--- Backup Settings. ---</source>
        <translation>--- 설정 백업 ---</translation>
    </message>
    <message>
        <source>no readable settings known for this projector</source>
        <translation>이 프로젝터에 대해 알려진 읽기 가능한 설정이 없습니다</translation>
    </message>
    <message>
        <source>not saved in the project (%1)</source>
        <translation>프로젝트에 저장되지 않음(%1)</translation>
    </message>
    <message>
        <source>Some settings could not be read into the project:</source>
        <translation>일부 설정을 프로젝트로 읽지 못했습니다:</translation>
    </message>
</context>
<context>
    <name>DialogRenameGroup</name>
    <message>
        <source>Rename Group</source>
        <translation>그룹 이름 바꾸기</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>그룹이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>이름 바꾸기 실패</translation>
    </message>
</context>
<context>
    <name>DialogRenameProjector</name>
    <message>
        <source>Edit Projector</source>
        <translation>프로젝터 편집</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Projector Name</source>
        <translation>프로젝터 이름</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Edit Failed</source>
        <translation>편집 실패</translation>
    </message>
</context>
<context>
    <name>DialogRestore</name>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- 설정 복원 ---</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>주소 없음</translation>
    </message>
    <message>
        <source>These backup files were made for another projector:</source>
        <translation>다음 백업 파일은 다른 프로젝터용으로 만들어졌습니다:</translation>
    </message>
    <message>
        <source>Do you want to restore them anyway?</source>
        <translation>그래도 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>no backup file chosen</source>
        <translation>선택한 백업 파일 없음</translation>
    </message>
    <message>
        <source>%1 is not a backup file</source>
        <translation>%1은(는) 백업 파일이 아닙니다</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>제어 문자가 포함된 값이 거부되었습니다: %1</translation>
    </message>
    <message>
        <source>Some projectors were not restored in full:</source>
        <translation>일부 프로젝터가 완전히 복원되지 않았습니다:</translation>
    </message>
    <message>
        <source>%1: %2 (made for %3)</source>
        <translation>%1: %2(%3용)</translation>
    </message>
</context>
<context>
    <name>DialogSaveasProject</name>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Project already exist.</source>
        <translation>프로젝트가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Do you want to overwrite it?</source>
        <translation>덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>The project could not be overwritten.</source>
        <translation>프로젝트를 덮어쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DialogSearchProjector</name>
    <message>
        <source>Discover</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>IP Address Range</source>
        <translation>IP 주소 범위</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>잘못된 IP 주소입니다.</translation>
    </message>
    <message>
        <source>Invalid IP Range : Second IP should greater than or equal to the first IP.</source>
        <translation>잘못된 IP 범위: 두 번째 IP는 첫 번째 IP보다 크거나 같아야 합니다.</translation>
    </message>
</context>
<context>
    <name>DialogUserConfig</name>
    <message>
        <source>Users Config</source>
        <translation>사용자 구성</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Status Poll Interval</source>
        <translation>상태 폴링 간격</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Check for updates on startup</source>
        <translation>시작 시 업데이트 확인</translation>
    </message>
    <message>
        <source>Cmd Files</source>
        <translation>명령 파일</translation>
    </message>
    <message>
        <source>Log Location</source>
        <translation>로그 위치</translation>
    </message>
    <message>
        <source>Open Log Folder</source>
        <translation>로그 폴더 열기</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>로그 지우기</translation>
    </message>
    <message>
        <source>Keep log</source>
        <translation>로그 유지</translation>
    </message>
    <message>
        <source>days</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>저장 후 닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogWriteProjector</name>
    <message>
        <source>Write Settings to Projector</source>
        <translation>프로젝터에 설정 쓰기</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>--- Restore Settings. ---</source>
        <translation>--- 설정 복원 ---</translation>
    </message>
    <message>
        <source>the project could not be read (%1)</source>
        <translation>프로젝트를 읽을 수 없습니다(%1)</translation>
    </message>
    <message>
        <source>values with control characters refused: %1</source>
        <translation>제어 문자가 포함된 값이 거부되었습니다: %1</translation>
    </message>
    <message>
        <source>Some settings could not be written to the projectors:</source>
        <translation>일부 설정을 프로젝터에 쓰지 못했습니다:</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 기록 안 됨</translation>
    </message>
    <message>
        <source>%1 not written (%2)</source>
        <translation>%1 기록 안 됨 (%2)</translation>
    </message>
    <message>
        <source>Written:</source>
        <translation>기록됨:</translation>
    </message>
    <message>
        <source>settings (%1)</source>
        <translation>설정 (%1)</translation>
    </message>
</context>
<context>
    <name>EdgeMainItem</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>전송 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>DBF Transferring</source>
        <translation>DBF 전송 중</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>읽지 않음</translation>
    </message>
    <message>
        <source>Not imaging</source>
        <translation>영상 출력 없음</translation>
    </message>
    <message>
        <source>Edge blend off</source>
        <translation>엣지 블렌딩 꺼짐</translation>
    </message>
</context>
<context>
    <name>EdgeMainWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>단일 보기</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>다중 보기</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>The DBF file is damaged (%1).</source>
        <translation>DBF 파일이 손상되었습니다(%1).</translation>
    </message>
    <message>
        <source>The DBF file not match the current projector&apos;s resolution.</source>
        <translation>DBF 파일이 현재 프로젝터의 해상도와 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Please do DBF download before save as a DBF file.</source>
        <translation>DBF 파일로 저장하기 전에 DBF를 다운로드하십시오.</translation>
    </message>
    <message>
        <source>Please do DBF Bias download before save as a DBF Bias file.</source>
        <translation>DBF Bias 파일로 저장하기 전에 DBF Bias를 다운로드하십시오.</translation>
    </message>
    <message>
        <source>The blend file of %1 cannot go to %2: select that projector first.</source>
        <translation>%1의 블렌드 파일을 %2(으)로 보낼 수 없습니다. 먼저 해당 프로젝터를 선택하십시오.</translation>
    </message>
    <message>
        <source>Please open a DBF Blend file before operation.</source>
        <translation>작업 전에 DBF Blend 파일을 여십시오.</translation>
    </message>
    <message>
        <source>Please open a DBF Bias file before operation.</source>
        <translation>작업 전에 DBF Bias 파일을 여십시오.</translation>
    </message>
</context>
<context>
    <name>EdgeMultiMain</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>EdgeWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>Group Read</source>
        <translation>그룹 읽기</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>엣지 블렌딩</translation>
    </message>
    <message>
        <source>Align Pattern</source>
        <translation>정렬 패턴</translation>
    </message>
    <message>
        <source>Projector Position</source>
        <translation>프로젝터 위치</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>중앙</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Blend Width</source>
        <translation>블렌드 폭</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Black Level Uplift</source>
        <translation>블랙 레벨 보정</translation>
    </message>
    <message>
        <source>Black Level Uplift Area</source>
        <translation>블랙 레벨 보정 영역</translation>
    </message>
    <message>
        <source>Top Left X</source>
        <translation>왼쪽 위 X</translation>
    </message>
    <message>
        <source>Top Left Y</source>
        <translation>왼쪽 위 Y</translation>
    </message>
    <message>
        <source>Top Right X</source>
        <translation>오른쪽 위 X</translation>
    </message>
    <message>
        <source>Top Right Y</source>
        <translation>오른쪽 위 Y</translation>
    </message>
    <message>
        <source>Bottom Left X</source>
        <translation>왼쪽 아래 X</translation>
    </message>
    <message>
        <source>Bottom Left Y</source>
        <translation>왼쪽 아래 Y</translation>
    </message>
    <message>
        <source>Bottom Right X</source>
        <translation>오른쪽 아래 X</translation>
    </message>
    <message>
        <source>Bottom Right Y</source>
        <translation>오른쪽 아래 Y</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Blend Start Position</source>
        <translation>블렌드 시작 위치</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>균일성</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Location X</source>
        <translation>위치 X</translation>
    </message>
    <message>
        <source>Location Y</source>
        <translation>위치 Y</translation>
    </message>
    <message>
        <source>Red Gain</source>
        <translation>빨강 게인</translation>
    </message>
    <message>
        <source>Green Gain</source>
        <translation>초록 게인</translation>
    </message>
    <message>
        <source>Blue Gain</source>
        <translation>파랑 게인</translation>
    </message>
    <message>
        <source>User Mapping</source>
        <translation>사용자 매핑</translation>
    </message>
    <message>
        <source>Transfer File</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Blend Gain</source>
        <translation>블렌드 게인</translation>
    </message>
    <message>
        <source>Blend Bias</source>
        <translation>블렌드 바이어스</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>DBF (Gain) Upload</source>
        <translation>DBF (Gain) 업로드</translation>
    </message>
    <message>
        <source>DBF (Gain) Download</source>
        <translation>DBF (Gain) 다운로드</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Gain) 삭제&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Gain) file</source>
        <translation>DBF (Gain) 파일 열기</translation>
    </message>
    <message>
        <source>Save DBF (Gain) as</source>
        <translation>DBF (Gain) 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Up Lift</source>
        <translation>위쪽 리프트</translation>
    </message>
    <message>
        <source>DBF (Bias) Upload</source>
        <translation>DBF (Bias) 업로드</translation>
    </message>
    <message>
        <source>DBF (Bias) Download</source>
        <translation>DBF (Bias) 다운로드</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) Delete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;DBF (Bias) 삭제&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Open DBF (Bias) file</source>
        <translation>DBF (Bias) 파일 열기</translation>
    </message>
    <message>
        <source>Save DBF (Bias) as</source>
        <translation>DBF (Bias) 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>S 곡선</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>네이티브</translation>
    </message>
    <message>
        <source>Light Power</source>
        <translation>광원 출력</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>에코</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>DBF files (*.%1)</source>
        <translation>DBF 파일 (*.%1)</translation>
    </message>
    <message>
        <source>DBF Bias files (*.%1)</source>
        <translation>DBF Bias 파일 (*.%1)</translation>
    </message>
    <message>
        <source>Write DBF (Gain) File</source>
        <translation>DBF (Gain) 파일 쓰기</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Gain) file to the projector ?</source>
        <translation>DBF (Gain) 파일을 프로젝터에 업로드하시겠습니까?</translation>
    </message>
    <message>
        <source>Write DBF (Bias) File</source>
        <translation>DBF (Bias) 파일 쓰기</translation>
    </message>
    <message>
        <source>Are you sure you want to upload DBF (Bias) file to the projector ?</source>
        <translation>DBF (Bias) 파일을 프로젝터에 업로드하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete DBF (Gain) File</source>
        <translation>DBF (Gain) 파일 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Gain) file in the projector ?</source>
        <translation>프로젝터의 DBF (Gain) 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete DBF (Bias) File</source>
        <translation>DBF (Bias) 파일 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delet DBF (Bias) file in the projector ?</source>
        <translation>프로젝터의 DBF (Bias) 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Save DBF file</source>
        <translation>DBF 파일 저장</translation>
    </message>
    <message>
        <source>Save DBF (Bias) file</source>
        <translation>DBF (Bias) 파일 저장</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>단일</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>%1: no answer within %2 s</source>
        <translation>%1: %2초 내에 응답 없음</translation>
    </message>
    <message>
        <source>%1: not connected</source>
        <translation>%1: 연결 안 됨</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (command %2 of %3)</source>
        <translation>&quot;%1&quot; (명령 %2/%3)</translation>
    </message>
    <message>
        <source>%1: the connection closed before %2 was answered</source>
        <translation>%1: %2에 응답하기 전에 연결이 닫혔습니다</translation>
    </message>
    <message>
        <source>%1: no answer to %2</source>
        <translation>%1: %2에 대한 응답 없음</translation>
    </message>
    <message>
        <source>Group read: %1 not read</source>
        <translation>그룹 읽기: %1 읽지 못함</translation>
    </message>
    <message>
        <source>These projectors were not read:</source>
        <translation>다음 프로젝터를 읽지 못했습니다:</translation>
    </message>
</context>
<context>
    <name>EmptyView</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>ErrorCodeDecoder</name>
    <message>
        <source>Init Fail</source>
        <translation>초기화 실패</translation>
    </message>
    <message>
        <source>Fan Locked(Rotate Error)</source>
        <translation>팬 잠김(회전 오류)</translation>
    </message>
    <message>
        <source>Fan Speed Error (too high or too low)</source>
        <translation>팬 속도 오류(너무 높거나 낮음)</translation>
    </message>
    <message>
        <source>Communication Fail</source>
        <translation>통신 실패</translation>
    </message>
    <message>
        <source>NoError</source>
        <translation>오류 없음</translation>
    </message>
    <message>
        <source>Formatter/DMD</source>
        <translation>Formatter/DMD</translation>
    </message>
    <message>
        <source>DAD Fail</source>
        <translation>DAD 오류</translation>
    </message>
    <message>
        <source>PMD Fail</source>
        <translation>PMD 오류</translation>
    </message>
    <message>
        <source>Sequence Fail</source>
        <translation>시퀀스 오류</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>레이저</translation>
    </message>
    <message>
        <source>Over Life</source>
        <translation>수명 초과</translation>
    </message>
    <message>
        <source>Lit Fail</source>
        <translation>점등 실패</translation>
    </message>
    <message>
        <source>Voltage (54V)</source>
        <translation>전압 (54V)</translation>
    </message>
    <message>
        <source>Color Sensor Fail</source>
        <translation>색상 센서 오류</translation>
    </message>
    <message>
        <source>COlor Sensor Not Connect</source>
        <translation>색상 센서 연결 안 됨</translation>
    </message>
    <message>
        <source>System FAN (1~16)</source>
        <translation>시스템 팬 (1~16)</translation>
    </message>
    <message>
        <source>Blower(17~32)</source>
        <translation>송풍기(17~32)</translation>
    </message>
    <message>
        <source>Color Wheel</source>
        <translation>컬러 휠</translation>
    </message>
    <message>
        <source>Phospher wheel</source>
        <translation>형광체 휠</translation>
    </message>
    <message>
        <source>Spin Error</source>
        <translation>회전 오류</translation>
    </message>
    <message>
        <source>Read Fail</source>
        <translation>읽기 실패</translation>
    </message>
    <message>
        <source>Env Check Fail</source>
        <translation>환경 검사 실패</translation>
    </message>
    <message>
        <source>Thermal Sensor</source>
        <translation>온도 센서</translation>
    </message>
    <message>
        <source>Inlet Thermal Sensor</source>
        <translation>흡기구 온도 센서</translation>
    </message>
    <message>
        <source>DMD Thermal Sensor</source>
        <translation>DMD 온도 센서</translation>
    </message>
    <message>
        <source>Inlet2 Thermal Sensor</source>
        <translation>흡기구 2 온도 센서</translation>
    </message>
    <message>
        <source>Init Error(or no detected)</source>
        <translation>초기화 오류(또는 감지되지 않음)</translation>
    </message>
    <message>
        <source>Over Temperature</source>
        <translation>과열</translation>
    </message>
    <message>
        <source>Not Connect</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>저온</translation>
    </message>
    <message>
        <source>Inter Lock</source>
        <translation>인터록</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>렌즈</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>덮개</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>도어 열림</translation>
    </message>
    <message>
        <source>Thermal Break</source>
        <translation>열 차단</translation>
    </message>
    <message>
        <source>Thermal Stat1</source>
        <translation>온도 상태 1</translation>
    </message>
    <message>
        <source>Thermal Stat2</source>
        <translation>온도 상태 2</translation>
    </message>
    <message>
        <source>Thermal Stat3</source>
        <translation>온도 상태 3</translation>
    </message>
    <message>
        <source>Thermal Stat4</source>
        <translation>온도 상태 4</translation>
    </message>
    <message>
        <source>Thermal break be triggered</source>
        <translation>열 차단이 작동했습니다</translation>
    </message>
    <message>
        <source>System EEPROM</source>
        <translation>시스템 EEPROM</translation>
    </message>
    <message>
        <source>Read/Write Fail</source>
        <translation>읽기/쓰기 실패</translation>
    </message>
    <message>
        <source>Checksum Error</source>
        <translation>체크섬 오류</translation>
    </message>
    <message>
        <source>Host MCU I2C</source>
        <translation>호스트 MCU I2C</translation>
    </message>
    <message>
        <source>Host MCU SPI</source>
        <translation>호스트 MCU SPI</translation>
    </message>
    <message>
        <source>Port 0 Fail</source>
        <translation>포트 0 오류</translation>
    </message>
    <message>
        <source>Port 1 Fail</source>
        <translation>포트 1 오류</translation>
    </message>
    <message>
        <source>Port 2 Fail</source>
        <translation>포트 2 오류</translation>
    </message>
    <message>
        <source>Port 3 Fail</source>
        <translation>포트 3 오류</translation>
    </message>
    <message>
        <source>Scaler</source>
        <translation>스케일러</translation>
    </message>
    <message>
        <source>Load OSD Fail</source>
        <translation>OSD 로드 실패</translation>
    </message>
    <message>
        <source>Digital Receiver</source>
        <translation>디지털 수신기</translation>
    </message>
    <message>
        <source>ADC Decoder</source>
        <translation>ADC 디코더</translation>
    </message>
    <message>
        <source>TMDS Transmitter</source>
        <translation>TMDS 송신기</translation>
    </message>
    <message>
        <source>Expand GPIO</source>
        <translation>GPIO 확장</translation>
    </message>
    <message>
        <source>Warping Chip</source>
        <translation>워핑 칩</translation>
    </message>
    <message>
        <source>FAN Driver</source>
        <translation>팬 드라이버</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>모터 보드</translation>
    </message>
    <message>
        <source>System View</source>
        <translation>시스템 보기</translation>
    </message>
    <message>
        <source>RJ45 Board</source>
        <translation>RJ45 보드</translation>
    </message>
    <message>
        <source>Pressure Sensor</source>
        <translation>압력 센서</translation>
    </message>
    <message>
        <source>G Sensor</source>
        <translation>G 센서</translation>
    </message>
    <message>
        <source>Laser Bank</source>
        <translation>레이저 뱅크</translation>
    </message>
    <message>
        <source>Laser Diode</source>
        <translation>레이저 다이오드</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>펌프</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>워터 펌프</translation>
    </message>
    <message>
        <source>Speed too low</source>
        <translation>속도가 너무 낮음</translation>
    </message>
    <message>
        <source>Speed to high</source>
        <translation>속도가 너무 높음</translation>
    </message>
    <message>
        <source>LCU (Standby MCU)</source>
        <translation>LCU(대기 MCU)</translation>
    </message>
    <message>
        <source>I2C Fail</source>
        <translation>I2C 오류</translation>
    </message>
</context>
<context>
    <name>ExportStep</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Prepare Export</source>
        <translation>내보내기 준비</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>단계:</translation>
    </message>
</context>
<context>
    <name>GeoMultiMain</name>
    <message>
        <source>Single View</source>
        <translation>단일 보기</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>다중 보기</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>프로젝터에 쓰기</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>전송 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>사용자 지정 워핑</translation>
    </message>
    <message>
        <source>Its active warp is not known: it is not the custom warp.</source>
        <translation>활성 워핑을 알 수 없습니다: 사용자 지정 워핑이 아닙니다.</translation>
    </message>
    <message>
        <source>Its active warp is %1, not the custom warp.</source>
        <translation>활성 워핑이 %1(으)로, 사용자 지정 워핑이 아닙니다.</translation>
    </message>
    <message>
        <source>Please set up a layout (Layout -&gt; Edit)</source>
        <translation>레이아웃을 설정하십시오(레이아웃 -&gt; 편집)</translation>
    </message>
</context>
<context>
    <name>GeoWidget</name>
    <message>
        <source>This function is required OSD operation.</source>
        <translation>이 기능은 OSD 조작이 필요합니다.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>나가기 전에 변경 사항을 프로젝터에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
</context>
<context>
    <name>GeometryMain2</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>GeometryRun</name>
    <message>
        <source>Collect the calibration parameters</source>
        <translation>보정 매개변수 수집</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>명암비</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>셔터</translation>
    </message>
    <message>
        <source>Please check and modify those parameters</source>
        <translation>이 매개변수를 확인하고 수정하십시오</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Threshold value</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Radius Threshold</source>
        <translation>반경 임계값</translation>
    </message>
    <message>
        <source>Circle Margin</source>
        <translation>원 여백</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: no camera picture.</source>
        <translation>3 x 3 검사: %1: 카메라 영상이 없습니다.</translation>
    </message>
    <message>
        <source>3 x 3 check: %1: %2 dots in %3 full rows found; 9 dots in 3 rows expected.</source>
        <translation>3 x 3 검사: %1: 완전한 %3개 행에서 점 %2개를 찾았습니다. 3개 행에 점 9개가 필요합니다.</translation>
    </message>
    <message>
        <source>Verification check: %1: no camera picture.</source>
        <translation>검증 검사: %1: 카메라 영상이 없습니다.</translation>
    </message>
    <message>
        <source>Verification check: %1: the 3 x 3 judgement gave no detection parameters.</source>
        <translation>검증 검사: %1: 3 x 3 판정에서 검출 매개변수를 얻지 못했습니다.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 shapes found in the verification pattern; at least 30 expected.</source>
        <translation>검증 검사: %1: 검증 패턴에서 도형 %2개를 찾았습니다. 30개 이상이 필요합니다.</translation>
    </message>
    <message>
        <source>Verification check: %1: %2 dots found in the verification pattern; at least 90 expected.</source>
        <translation>검증 검사: %1: 검증 패턴에서 점 %2개를 찾았습니다. 90개 이상이 필요합니다.</translation>
    </message>
    <message>
        <source>Verification check: %1: no 3 x 3 judgement to put the dots in order by.</source>
        <translation>검증 검사: %1: 점을 정렬할 3 x 3 판정이 없습니다.</translation>
    </message>
    <message>
        <source>Verification check: %1: the %2 dots found could not be put in order.</source>
        <translation>검증 검사: %1: 찾은 점 %2개를 정렬할 수 없습니다.</translation>
    </message>
    <message>
        <source>Camera Error - CL%1</source>
        <translation>카메라 오류 - CL%1</translation>
    </message>
    <message>
        <source>Please change the threshold value and camera parameter.</source>
        <translation>임계값과 카메라 매개변수를 변경하십시오.</translation>
    </message>
    <message>
        <source>Collect the parameters</source>
        <translation>매개변수 수집</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no camera picture.</source>
        <translation>패턴 %1 검사: %2: 카메라 영상이 없습니다.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: no 3 x 3 judgement to find its dots by.</source>
        <translation>패턴 %1 검사: %2: 점을 찾을 3 x 3 판정이 없습니다.</translation>
    </message>
    <message>
        <source>Filter Features</source>
        <translation>점 필터링</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 dots found; at least 90 expected.</source>
        <translation>패턴 %1 검사: %2: 점 %3개를 찾았습니다. 90개 이상이 필요합니다.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: the yellow judge dot is not among the %3 dots found.</source>
        <translation>패턴 %1 검사: %2: 노란색 판정 점이 찾은 점 %3개 중에 없습니다.</translation>
    </message>
    <message>
        <source>Pattern %1 check: %2: %3 of the %4 dots found fit the grid; at least 150 expected.</source>
        <translation>패턴 %1 검사: %2: 찾은 점 %4개 중 %3개가 격자에 맞습니다. 150개 이상이 필요합니다.</translation>
    </message>
    <message>
        <source>%1 - Finish TP%2 Map</source>
        <translation>%1 - TP%2 맵 완료</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>%1의 점 패턴이 맞지 않습니다. 패턴 %2이(가) 다른 패턴과 카메라 픽셀로 %3만큼 떨어져 있습니다.</translation>
    </message>
    <message>
        <source>The dot patterns of %1 do not agree with each other.</source>
        <translation>%1의 점 패턴이 서로 맞지 않습니다.</translation>
    </message>
    <message>
        <source>Nothing was sent to the projectors. Keep the camera and the screen still, check the threshold value and verify again.</source>
        <translation>프로젝터에 아무것도 보내지 않았습니다. 카메라와 스크린을 움직이지 말고 임계값을 확인한 뒤 다시 검증하십시오.</translation>
    </message>
    <message>
        <source>Merge check: %1: the dots around the corner cells of the merged grid are missing.</source>
        <translation>병합 검사: %1: 병합된 격자의 모서리 셀 주변 점이 없습니다.</translation>
    </message>
    <message>
        <source>Camera Error- MergeFeature</source>
        <translation>카메라 오류 - 점 병합</translation>
    </message>
    <message>
        <source>Merge check: %1: pattern %2 lies %3 camera pixels away from the others.</source>
        <translation>병합 검사: %1: 패턴 %2이(가) 다른 패턴과 카메라 픽셀로 %3만큼 떨어져 있습니다.</translation>
    </message>
    <message>
        <source>Merge check: %1: the four patterns do not agree.</source>
        <translation>병합 검사: %1: 네 패턴이 서로 맞지 않습니다.</translation>
    </message>
    <message>
        <source>Merge check: %1: the maps could not be computed from the dots found.</source>
        <translation>병합 검사: %1: 찾은 점으로 맵을 계산할 수 없습니다.</translation>
    </message>
    <message>
        <source>Merge Error</source>
        <translation>병합 오류</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its detected dots.</source>
        <translation>매핑 검사: %1: 목표 노드 %3개 중 %2개가 검출된 점 위에 있습니다.</translation>
    </message>
    <message>
        <source>Mapping check: %1: %2 of %3 target nodes lie on its dots; the blend, %4 pixels, is wider than the narrowest overlap, %5 pixels.</source>
        <translation>매핑 검사: %1: 목표 노드 %3개 중 %2개가 점 위에 있습니다. 블렌드(%4픽셀)가 가장 좁은 겹침(%5픽셀)보다 넓습니다.</translation>
    </message>
    <message>
        <source>Mapping check: %1: its target area was not mapped.</source>
        <translation>매핑 검사: %1: 목표 영역이 매핑되지 않았습니다.</translation>
    </message>
    <message>
        <source>Warp table check: %1: the warp tables could not be computed from its nodes.</source>
        <translation>워핑 테이블 검사: %1: 노드에서 워핑 테이블을 계산할 수 없습니다.</translation>
    </message>
    <message>
        <source>Warp file check: %1: its warp file could not be written.</source>
        <translation>워핑 파일 검사: %1: 워핑 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The warp file can not be written</source>
        <translation>워핑 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Please check following item.</source>
        <translation>다음 항목을 확인하십시오.</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Projectors</source>
        <translation>프로젝터</translation>
    </message>
    <message>
        <source>Camera position</source>
        <translation>카메라 위치</translation>
    </message>
    <message>
        <source>Input of selection</source>
        <translation>입력 선택</translation>
    </message>
    <message>
        <source>Blending cell check: %1 lies in no cell of the %2 x %3 layout.</source>
        <translation>블렌드 셀 검사: %1이(가) %2 x %3 레이아웃의 어느 셀에도 없습니다.</translation>
    </message>
    <message>
        <source>Blending cell check: %1 of %2 projectors lie in a cell of the %3 x %4 layout.</source>
        <translation>블렌드 셀 검사: 프로젝터 %2대 중 %1대가 %3 x %4 레이아웃의 셀에 있습니다.</translation>
    </message>
    <message>
        <source>Tiling check: %1 of %2 projectors have maps; a wall needs two.</source>
        <translation>타일링 검사: 프로젝터 %2대 중 %1대에 맵이 있습니다. 월에는 두 대가 필요합니다.</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 do not overlap (0 pixels, 0 %); a blend needs an overlap of at least %3 pixels (%4 %).</source>
        <translation>겹침 검사: %1과(와) %2이(가) 겹치지 않습니다(0픽셀, 0 %). 블렌드에는 %3픽셀(%4 %) 이상의 겹침이 필요합니다.</translation>
    </message>
    <message>
        <source>Overlap check: %1 and %2 overlap by %3 pixels (%4 %); a blend needs at least %5 pixels (%6 %).</source>
        <translation>겹침 검사: %1과(와) %2의 겹침은 %3픽셀(%4 %)입니다. 블렌드에는 %5픽셀(%6 %) 이상이 필요합니다.</translation>
    </message>
    <message>
        <source>Stacking check: %1 of %2 projectors have maps.</source>
        <translation>스태킹 검사: 프로젝터 %2대 중 %1대에 맵이 있습니다.</translation>
    </message>
    <message>
        <source>Stacking check: no area that all %1 projectors cover.</source>
        <translation>스태킹 검사: 프로젝터 %1대가 모두 비추는 영역이 없습니다.</translation>
    </message>
    <message>
        <source>Unable to reach target location</source>
        <translation>목표 위치에 도달할 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to reach the target location</source>
        <translation>목표 위치에 도달할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the left edge (%3 % of it is not seen).</source>
        <translation>%1이(가) 카메라 화면을 일부 벗어났습니다: 화면이 왼쪽 가장자리를 약 %2 카메라 픽셀 넘어갑니다(%3 %가 보이지 않음).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the top edge (%3 % of it is not seen).</source>
        <translation>%1이(가) 카메라 화면을 일부 벗어났습니다: 화면이 위쪽 가장자리를 약 %2 카메라 픽셀 넘어갑니다(%3 %가 보이지 않음).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the right edge (%3 % of it is not seen).</source>
        <translation>%1이(가) 카메라 화면을 일부 벗어났습니다: 화면이 오른쪽 가장자리를 약 %2 카메라 픽셀 넘어갑니다(%3 %가 보이지 않음).</translation>
    </message>
    <message>
        <source>%1 is partly outside the camera&apos;s picture: its picture reaches about %2 camera pixels past the bottom edge (%3 % of it is not seen).</source>
        <translation>%1이(가) 카메라 화면을 일부 벗어났습니다: 화면이 아래쪽 가장자리를 약 %2 카메라 픽셀 넘어갑니다(%3 %가 보이지 않음).</translation>
    </message>
    <message>
        <source>The part the camera does not see is not measured. Turn the camera or move the lens until the camera sees the whole picture and verify again, or go on with Next.</source>
        <translation>카메라가 보지 못하는 부분은 측정되지 않습니다. 카메라가 전체 화면을 볼 때까지 카메라를 돌리거나 렌즈를 움직인 후 다시 검증하거나, 다음으로 계속하십시오.</translation>
    </message>
</context>
<context>
    <name>GroupSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>입력 선택</translation>
    </message>
    <message>
        <source>HDMI 1</source>
        <translation>HDMI 1</translation>
    </message>
    <message>
        <source>HDMI 2</source>
        <translation>HDMI 2</translation>
    </message>
    <message>
        <source>DVI</source>
        <translation>DVI</translation>
    </message>
    <message>
        <source>DisplayPort 1</source>
        <translation>DisplayPort 1</translation>
    </message>
    <message>
        <source>DisplayPort 2</source>
        <translation>DisplayPort 2</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>SDI</source>
        <translation>SDI</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>이미지 블랭킹</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>테스트 패턴</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>체커보드</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>크로스해치</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>V 버스트</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>H 버스트</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>컬러 바</translation>
    </message>
</context>
<context>
    <name>ImgProcWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>InputWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Input Selection</source>
        <translation>입력 선택</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>업데이트 정보</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
</context>
<context>
    <name>LayoutEditor</name>
    <message>
        <source>Layout Editor</source>
        <translation>레이아웃 편집기</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>저장 후 닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The file holds unreadable data.</source>
        <translation>파일에 읽을 수 없는 데이터가 있습니다.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>must be less than or equal to</source>
        <translation>의 최대값은</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>저장 실패
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Drag each projector from the list into a cell of the layout.</source>
        <translation>목록의 각 프로젝터를 레이아웃의 셀로 끌어 놓으십시오.</translation>
    </message>
</context>
<context>
    <name>LayoutEditorProjWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>LayoutPreviewIconWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>LayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
</context>
<context>
    <name>LensMainWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>렌즈 잠금</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Lens Control</source>
        <translation>렌즈 제어</translation>
    </message>
    <message>
        <source>Press = Auto Repeat</source>
        <translation>누르고 있기 = 자동 반복</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>렌즈 중앙</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>Shift the lens up</source>
        <translation>렌즈를 위로 이동</translation>
    </message>
    <message>
        <source>Shift the lens down</source>
        <translation>렌즈를 아래로 이동</translation>
    </message>
    <message>
        <source>Shift the lens left</source>
        <translation>렌즈를 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Shift the lens right</source>
        <translation>렌즈를 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>줌 인</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>줌 아웃</translation>
    </message>
    <message>
        <source>Focus nearer</source>
        <translation>초점 가깝게</translation>
    </message>
    <message>
        <source>Focus farther</source>
        <translation>초점 멀게</translation>
    </message>
    <message>
        <source>Nudge the lens up</source>
        <translation>렌즈를 위로 미세 이동</translation>
    </message>
    <message>
        <source>Nudge the lens down</source>
        <translation>렌즈를 아래로 미세 이동</translation>
    </message>
    <message>
        <source>Nudge the lens left</source>
        <translation>렌즈를 왼쪽으로 미세 이동</translation>
    </message>
    <message>
        <source>Nudge the lens right</source>
        <translation>렌즈를 오른쪽으로 미세 이동</translation>
    </message>
    <message>
        <source>Nudge the zoom in</source>
        <translation>미세 줌 인</translation>
    </message>
    <message>
        <source>Nudge the zoom out</source>
        <translation>미세 줌 아웃</translation>
    </message>
    <message>
        <source>Nudge the focus nearer</source>
        <translation>초점을 가깝게 미세 조정</translation>
    </message>
    <message>
        <source>Nudge the focus farther</source>
        <translation>초점을 멀게 미세 조정</translation>
    </message>
    <message>
        <source>Stop the lens</source>
        <translation>렌즈 정지</translation>
    </message>
</context>
<context>
    <name>LensWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Lens Lock</source>
        <translation>렌즈 잠금</translation>
    </message>
    <message>
        <source>Memory1</source>
        <translation>메모리 1</translation>
    </message>
    <message>
        <source>Memory2</source>
        <translation>메모리 2</translation>
    </message>
    <message>
        <source>Memory3</source>
        <translation>메모리 3</translation>
    </message>
    <message>
        <source>Memory4</source>
        <translation>메모리 4</translation>
    </message>
    <message>
        <source>Memory5</source>
        <translation>메모리 5</translation>
    </message>
    <message>
        <source>Memory6</source>
        <translation>메모리 6</translation>
    </message>
    <message>
        <source>Memory7</source>
        <translation>메모리 7</translation>
    </message>
    <message>
        <source>Memory8</source>
        <translation>메모리 8</translation>
    </message>
    <message>
        <source>Memory9</source>
        <translation>메모리 9</translation>
    </message>
    <message>
        <source>Memory10</source>
        <translation>메모리 10</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Lens Memory</source>
        <translation>렌즈 메모리</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Lens Type</source>
        <translation>렌즈 유형</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Non-UST</source>
        <translation>비초단초점</translation>
    </message>
    <message>
        <source>Remove support bracket before executing</source>
        <translation>실행하기 전에 지지 브래킷을 제거하십시오</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>Center Lens</source>
        <translation>렌즈 중앙</translation>
    </message>
    <message>
        <source>Are you sure you want to run &apos;Center Lens&apos; ?</source>
        <translation>&apos;렌즈 중앙&apos;을 실행하시겠습니까?</translation>
    </message>
    <message>
        <source>The projector %1 refused to load the lens memory &quot;%2&quot;.</source>
        <translation>프로젝터 %1이(가) 렌즈 메모리 &quot;%2&quot; 불러오기를 거부했습니다.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the load of the lens memory &quot;%2&quot;.</source>
        <translation>프로젝터 %1이(가) 렌즈 메모리 &quot;%2&quot; 불러오기에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The projector %1 refused to save the lens memory &quot;%2&quot;.</source>
        <translation>프로젝터 %1이(가) 렌즈 메모리 &quot;%2&quot; 저장을 거부했습니다.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the save of the lens memory &quot;%2&quot;.</source>
        <translation>프로젝터 %1이(가) 렌즈 메모리 &quot;%2&quot; 저장에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear the lens memory &quot;%2&quot;.</source>
        <translation>프로젝터 %1이(가) 렌즈 메모리 &quot;%2&quot; 지우기를 거부했습니다.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the clear of the lens memory &quot;%2&quot;.</source>
        <translation>프로젝터 %1이(가) 렌즈 메모리 &quot;%2&quot; 지우기에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The projector %1 refused the lens memory command.</source>
        <translation>프로젝터 %1이(가) 렌즈 메모리 명령을 거부했습니다.</translation>
    </message>
    <message>
        <source>The projector %1 did not answer the lens memory command.</source>
        <translation>프로젝터 %1이(가) 렌즈 메모리 명령에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>프로젝터가 켜져 있고 연결되는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>A memory that holds no lens position cannot be loaded.</source>
        <translation>렌즈 위치가 저장되지 않은 메모리는 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Move the lens where it belongs and click &quot;Save&quot; first, or choose another memory.</source>
        <translation>렌즈를 원하는 위치로 옮기고 먼저 &quot;저장&quot;을 클릭하거나 다른 메모리를 선택하십시오.</translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>메모리 %1</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>cannot open the file</source>
        <translation>파일을 열 수 없음</translation>
    </message>
    <message>
        <source>not a bitmap</source>
        <translation>비트맵이 아님</translation>
    </message>
    <message>
        <source>header cut short</source>
        <translation>헤더가 잘림</translation>
    </message>
    <message>
        <source>unsupported information header</source>
        <translation>지원되지 않는 정보 헤더</translation>
    </message>
    <message>
        <source>bad dimensions</source>
        <translation>잘못된 크기</translation>
    </message>
    <message>
        <source>pixel data outside the file</source>
        <translation>픽셀 데이터가 파일 밖에 있음</translation>
    </message>
    <message>
        <source>unsupported depth of %1 bits</source>
        <translation>%1비트 색 농도는 지원되지 않음</translation>
    </message>
    <message>
        <source>cannot read the pixel data</source>
        <translation>픽셀 데이터를 읽을 수 없음</translation>
    </message>
    <message>
        <source>cannot read the picture</source>
        <translation>이미지를 읽을 수 없음</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>이미지가 너무 큼</translation>
    </message>
    <message>
        <source>cannot decode the picture</source>
        <translation>이미지를 디코딩할 수 없음</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1에 쓸 수 없음</translation>
    </message>
    <message>
        <source>the converted logo is too large</source>
        <translation>변환된 로고가 너무 큼</translation>
    </message>
    <message>
        <source>cannot copy the picture</source>
        <translation>이미지를 복사할 수 없음</translation>
    </message>
    <message>
        <source>cannot write the logo file</source>
        <translation>로고 파일을 쓸 수 없음</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>bmp 로드 오류</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>영상</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>렌즈</translation>
    </message>
    <message>
        <source>Edge Blend</source>
        <translation>엣지 블렌딩</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>지오메트리</translation>
    </message>
    <message>
        <source>Color Matching</source>
        <translation>색상 매칭</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>마스킹</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>모니터</translation>
    </message>
    <message>
        <source>Refresh status</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Roruz Uviruv</source>
        <translation>Roruz Uviruv</translation>
    </message>
    <message>
        <source>Blend</source>
        <translation>블렌드</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>워핑</translation>
    </message>
    <message>
        <source>Custom Warp</source>
        <translation>사용자 지정 워핑</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>온라인 업데이트</translation>
    </message>
    <message>
        <source>Proj. List</source>
        <translation>프로젝터 목록</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>프로젝터 목록</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Common Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>콘솔</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Local IP Interface</source>
        <translation>로컬 IP 인터페이스</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Corvane Beamdesk</source>
        <translation>Corvane Beamdesk</translation>
    </message>
    <message>
        <source>Beamdesk</source>
        <translation>Beamdesk</translation>
    </message>
    <message>
        <source>Debug TCP</source>
        <translation>TCP 디버그</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>오류 코드</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>신호</translation>
    </message>
    <message>
        <source>Open Config Location</source>
        <translation>구성 위치 열기</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>모델명</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Light Hours 1</source>
        <translation>광원 사용 시간 1</translation>
    </message>
    <message>
        <source>Light Hours 2</source>
        <translation>광원 사용 시간 2</translation>
    </message>
    <message>
        <source>Filter Hours</source>
        <translation>필터 사용 시간</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>마스크 편집</translation>
    </message>
    <message>
        <source>Save project finish.</source>
        <translation>프로젝트를 저장했습니다.</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source>Scheduling is on.</source>
        <translation>예약이 켜져 있습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to turn on this projector ?</source>
        <translation>이 프로젝터의 전원을 켜시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to turn off this projector ?</source>
        <translation>이 프로젝터의 전원을 끄시겠습니까?</translation>
    </message>
    <message>
        <source>Please wait for status update if you click [Ok].</source>
        <translation>[확인]을 클릭한 경우 상태가 업데이트될 때까지 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Turning On:</source>
        <translation>전원 켜는 중:</translation>
    </message>
    <message>
        <source>Turning Off:</source>
        <translation>전원 끄는 중:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>오류:</translation>
    </message>
    <message>
        <source>No Answer@</source>
        <translation>응답 없음@</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Do you want to switch on all projectors of this group ?</source>
        <translation>이 그룹의 모든 프로젝터 전원을 켜시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to switch off all projectors of this group ?</source>
        <translation>이 그룹의 모든 프로젝터 전원을 끄시겠습니까?</translation>
    </message>
    <message>
        <source>--- Group Power On ---</source>
        <translation>--- 그룹 전원 켜기 ---</translation>
    </message>
    <message>
        <source>--- Group Power Off ---</source>
        <translation>--- 그룹 전원 끄기 ---</translation>
    </message>
    <message>
        <source>commands executed!</source>
        <translation>개 명령을 실행했습니다!</translation>
    </message>
    <message>
        <source> Info. Exported!</source>
        <translation> 정보를 내보냈습니다!</translation>
    </message>
    <message>
        <source>Log file save Error!</source>
        <translation>로그 파일 저장 오류!</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Invalid file for Beamdesk project.</source>
        <translation>유효한 Beamdesk 프로젝트 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The project is saved as file:</source>
        <translation>프로젝트를 다음 파일로 저장했습니다:</translation>
    </message>
    <message>
        <source>Refresh all status</source>
        <translation>모든 상태 새로 고침</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>Contact us with comments, suggestions, and feedback &lt;br&gt;on how we can make things better for our customers.</source>
        <translation>의견, 제안, 피드백을 보내 주시면&lt;br&gt;고객 여러분을 위해 더 나은 제품을 만드는 데 활용하겠습니다.</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Searching targets       </source>
        <translation>대상 검색 중       </translation>
    </message>
    <message>
        <source>Search cancelled. </source>
        <translation>검색이 취소되었습니다. </translation>
    </message>
    <message>
        <source>Found target: </source>
        <translation>찾은 대상: </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Refresh All Status</source>
        <translation>모든 상태 새로 고침</translation>
    </message>
    <message>
        <source>UDP No Response!</source>
        <translation>UDP 응답 없음!</translation>
    </message>
    <message>
        <source>--- Check Status ---</source>
        <translation>--- 상태 확인 ---</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>The project could not be saved as file:</source>
        <translation>프로젝트를 다음 파일로 저장할 수 없습니다:</translation>
    </message>
    <message>
        <source>No update server is configured, so Beamdesk cannot look for a newer version.</source>
        <translation>업데이트 서버가 구성되지 않아 Beamdesk에서 새 버전을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Nothing was downloaded or changed.</source>
        <translation>다운로드되거나 변경된 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Undo update</source>
        <translation>업데이트 실행 취소</translation>
    </message>
    <message>
        <source>Undo the last update of the plug-in files</source>
        <translation>플러그인 파일의 마지막 업데이트 실행 취소</translation>
    </message>
    <message>
        <source>--- Scheduling %1 %2 ---</source>
        <translation>--- 예약 %1 %2 ---</translation>
    </message>
    <message>
        <source>Open Beamdesk Project file</source>
        <translation>Beamdesk 프로젝트 파일 열기</translation>
    </message>
    <message>
        <source>Open file fail.</source>
        <translation>파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>URL Link : %1</source>
        <translation>URL 링크: %1</translation>
    </message>
    <message>
        <source>Check file undo</source>
        <translation>파일 실행 취소 확인</translation>
    </message>
    <message>
        <source>No files can be undo.</source>
        <translation>실행 취소할 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Undo Update Files</source>
        <translation>파일 업데이트 실행 취소</translation>
    </message>
    <message>
        <source>Are you sure to remove updated files?</source>
        <translation>업데이트된 파일을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Unable to open file,check file permission</source>
        <translation>파일을 열 수 없습니다. 파일 권한을 확인하십시오</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>파일 업데이트</translation>
    </message>
    <message>
        <source>All Updating finish. You need to restart this application.
Do you want to restart now?</source>
        <translation>모든 업데이트가 완료되었습니다. 프로그램을 다시 시작해야 합니다.
지금 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Beamdesk could not be started again. Please start it yourself.</source>
        <translation>Beamdesk를 다시 시작하지 못했습니다. 직접 시작하십시오.</translation>
    </message>
    <message>
        <source>Please make sure leaving Roruz Uviruv.</source>
        <translation>Roruz Uviruv를 종료했는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Save changes to projector before leaving ?</source>
        <translation>나가기 전에 변경 사항을 프로젝터에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Updating in progress...</source>
        <translation>업데이트 중...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>%1 was not stored: %2</source>
        <translation>%1을(를) 저장하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Parsing JSON file error.</source>
        <translation>JSON 파일 구문 분석 오류.</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>파일 업데이트 확인</translation>
    </message>
    <message>
        <source>No files need to be updated</source>
        <translation>업데이트할 파일이 없습니다</translation>
    </message>
    <message>
        <source>Files can be updated, do you want to proceed?</source>
        <translation>파일을 업데이트할 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 업데이트 중</translation>
    </message>
    <message>
        <source>Unable to save %1, check file permission</source>
        <translation>%1을(를) 저장할 수 없습니다. 파일 권한을 확인하십시오</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>업데이트 확인 오류</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL 오류</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>SSL 오류가 하나 이상 발생했습니다:
%1</translation>
    </message>
    <message>
        <source>The calibration cannot be loaded: %1</source>
        <translation>캘리브레이션을 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The help cannot be shown.</source>
        <translation>도움말을 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>These projectors did not answer when their state was asked before the command:</source>
        <translation>명령 전에 상태를 조회했을 때 다음 프로젝터가 응답하지 않았습니다:</translation>
    </message>
    <message>
        <source>The command was sent to them anyway; check that they are connected and have power.</source>
        <translation>명령은 그래도 전송되었습니다. 연결과 전원을 확인하십시오.</translation>
    </message>
    <message>
        <source>These projectors report an error and were not switched:</source>
        <translation>다음 프로젝터는 오류를 보고하여 전환하지 않았습니다:</translation>
    </message>
    <message>
        <source>The project %1 cannot be saved: %2. Your changes are kept until you save the project under another name (Save as).</source>
        <translation>프로젝트 %1을(를) 저장할 수 없습니다: %2. 프로젝트를 다른 이름으로 저장할 때까지(다른 이름으로 저장) 변경 사항이 유지됩니다.</translation>
    </message>
    <message>
        <source>Read-only project</source>
        <translation>읽기 전용 프로젝트</translation>
    </message>
    <message>
        <source>The project file
%1
cannot be written: %2.

Changes you make would not be saved in it. Save the project under another name to keep them, or go on with the project read-only.</source>
        <translation>프로젝트 파일
%1
에 쓸 수 없습니다: %2.

변경 사항이 이 파일에 저장되지 않습니다. 변경 사항을 유지하려면 프로젝트를 다른 이름으로 저장하거나, 읽기 전용으로 계속하십시오.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Continue read-only</source>
        <translation>읽기 전용으로 계속</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>파일에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message>
        <source>The changes to the project %1 could not be saved in its file (%2).

Save them as a project of another name?</source>
        <translation>프로젝트 %1의 변경 사항을 파일에 저장할 수 없습니다 (%2).

다른 이름의 프로젝트로 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>변경 사항 버리기</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1 (저장되지 않은 변경 사항)</translation>
    </message>
    <message>
        <source>Undock</source>
        <translation>도킹 해제</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>상태 코드</translation>
    </message>
    <message>
        <source>These projectors have no input &quot;%1&quot; and were not switched:</source>
        <translation>다음 프로젝터에는 입력 &quot;%1&quot;이(가) 없어 전환하지 않았습니다:</translation>
    </message>
</context>
<context>
    <name>MaskLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>단일 보기</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>다중 보기</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>프로젝터에 쓰기</translation>
    </message>
</context>
<context>
    <name>MaskPage</name>
    <message>
        <source>The mask is written to memory %1 of the projector %2.</source>
        <translation>마스크를 프로젝터 %2의 메모리 %1에 씁니다.</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>마스킹</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: no mask is written, its masking is switched off.</source>
        <translation>프로젝터 %1에 메모리 &quot;끄기&quot;가 선택되어 있습니다. 마스크를 쓰지 않고 마스킹을 끕니다.</translation>
    </message>
    <message>
        <source>The projector %1 could not be switched to memory &quot;Off&quot;: %2</source>
        <translation>프로젝터 %1을(를) 메모리 &quot;끄기&quot;로 전환할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: no mask is written there, their masking is switched off.</source>
        <translation>%1에 메모리 &quot;끄기&quot;가 선택되어 있습니다. 마스크를 쓰지 않고 마스킹을 끕니다.</translation>
    </message>
    <message>
        <source>the transfer was stopped</source>
        <translation>전송을 중단했습니다</translation>
    </message>
    <message>
        <source>Not written to %1: %2</source>
        <translation>%1에 쓰지 않음: %2</translation>
    </message>
    <message>
        <source>The mask could not be written to memory %1 of the projector %2:
%3</source>
        <translation>프로젝터 %2의 메모리 %1에 마스크를 쓸 수 없습니다:
%3</translation>
    </message>
    <message>
        <source>Not read from %1: %2</source>
        <translation>%1에서 읽지 않음: %2</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for the projector %1: it keeps no mask, nothing is read. Choose the memory to read first.</source>
        <translation>프로젝터 %1에 메모리 &quot;끄기&quot;가 선택되어 있습니다. 마스크가 없으므로 아무것도 읽지 않습니다. 먼저 읽을 메모리를 선택하십시오.</translation>
    </message>
    <message>
        <source>The mask is read from memory %1 of the projector %2.</source>
        <translation>프로젝터 %2의 메모리 %1에서 마스크를 읽었습니다.</translation>
    </message>
    <message>
        <source>The mask could not be read from memory %1 of the projector %2:
%3</source>
        <translation>프로젝터 %2의 메모리 %1에서 마스크를 읽을 수 없습니다:
%3</translation>
    </message>
    <message>
        <source>Written to the projectors: %1.</source>
        <translation>프로젝터에 썼습니다: %1.</translation>
    </message>
    <message>
        <source>Read from the projectors: %1.</source>
        <translation>프로젝터에서 읽었습니다: %1.</translation>
    </message>
    <message>
        <source>Memory &quot;Off&quot; is chosen for %1: it keeps no mask, nothing is read there.</source>
        <translation>%1에 메모리 &quot;끄기&quot;가 선택되어 있습니다. 마스크가 없으므로 아무것도 읽지 않습니다.</translation>
    </message>
    <message>
        <source>the masking view does not show it</source>
        <translation>마스킹 뷰에 표시되지 않습니다</translation>
    </message>
</context>
<context>
    <name>MaskSingleWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Single View</source>
        <translation>단일 보기</translation>
    </message>
    <message>
        <source>Multi View</source>
        <translation>다중 보기</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Read from projectors</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>Write to projectors</source>
        <translation>프로젝터에 쓰기</translation>
    </message>
</context>
<context>
    <name>MaskView</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>작업 실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>작업 다시 실행</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>점 편집</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>점 추가</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>점 삭제</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>설정 미세 조정</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>선택 항목 미세 조정</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Cut selected bitmap</source>
        <translation>선택한 비트맵 잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy selected bitmap</source>
        <translation>선택한 비트맵 복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>이미지 변경</translation>
    </message>
    <message>
        <source>Bring to top most</source>
        <translation>맨 앞으로 가져오기</translation>
    </message>
    <message>
        <source>Bring to top</source>
        <translation>앞으로 가져오기</translation>
    </message>
    <message>
        <source>Bring to bottom most</source>
        <translation>맨 뒤로 보내기</translation>
    </message>
    <message>
        <source>Bring to bottom</source>
        <translation>뒤로 보내기</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>가로 정렬</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>선택한 점 가로 정렬</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>세로 정렬</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>선택한 점 세로 정렬</translation>
    </message>
    <message>
        <source>Copy view</source>
        <translation>보기 복사</translation>
    </message>
    <message>
        <source>Paste view</source>
        <translation>보기 붙여넣기</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate view right 90 degree</source>
        <translation>보기를 오른쪽으로 90도 회전</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>Rotate view left 90 degree</source>
        <translation>보기를 왼쪽으로 90도 회전</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Paste view (Mirror horizontal)</source>
        <translation>보기 붙여넣기(좌우 대칭)</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Paste view (Mirror vertical)</source>
        <translation>보기 붙여넣기(상하 대칭)</translation>
    </message>
    <message>
        <source>Rotate view</source>
        <translation>보기 회전</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>비트맵 파일 가져오기</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>비트맵 파일 (*.%1)</translation>
    </message>
    <message>
        <source>Mask Edit</source>
        <translation>마스크 편집</translation>
    </message>
    <message>
        <source>This masking project was made for another panel size; the projector&apos;s panel is %1 x %2.</source>
        <translation>이 마스킹 프로젝트는 다른 패널 크기용으로 만들어졌습니다. 프로젝터 패널은 %1 x %2입니다.</translation>
    </message>
    <message>
        <source>The masking project names an edge colour that does not exist.</source>
        <translation>마스킹 프로젝트에 존재하지 않는 가장자리 색상이 지정되어 있습니다.</translation>
    </message>
    <message>
        <source>An edge of the masking project has more than %1 control points.</source>
        <translation>마스킹 프로젝트의 가장자리 하나에 제어점이 %1개를 초과합니다.</translation>
    </message>
    <message>
        <source>A bitmap of the masking project is larger than the projector&apos;s panel.</source>
        <translation>마스킹 프로젝트의 비트맵이 프로젝터 패널보다 큽니다.</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>프로젝트 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid file for masking project.</source>
        <translation>유효한 마스킹 프로젝트 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Can not save project file %1: %2</source>
        <translation>프로젝트 파일 %1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Can not export the masked image to %1: %2</source>
        <translation>마스킹된 이미지를 %1(으)로 내보낼 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>전송 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>마스킹</translation>
    </message>
    <message>
        <source>the mask&apos;s files could not be made</source>
        <translation>마스크 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>the projector&apos;s file could not be loaded</source>
        <translation>프로젝터의 파일을 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot; (%2)</source>
        <translation>프로젝터가 &quot;%1&quot;을(를) 거부했습니다(%2)</translation>
    </message>
    <message>
        <source>the project keeps no mask for its memory</source>
        <translation>프로젝트에 이 메모리의 마스크가 없습니다</translation>
    </message>
</context>
<context>
    <name>MaskingAlignWarpWidget</name>
    <message>
        <source>Edit points</source>
        <translation>점 편집</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>점 추가</translation>
    </message>
    <message>
        <source>Delete point</source>
        <translation>점 삭제</translation>
    </message>
    <message>
        <source>Setting fine tuning</source>
        <translation>설정 미세 조정</translation>
    </message>
    <message>
        <source>Fine tune selection</source>
        <translation>선택 항목 미세 조정</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy selected item</source>
        <translation>선택한 항목 복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>이미지 변경</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>가로 정렬</translation>
    </message>
    <message>
        <source>Align selected points horizontally</source>
        <translation>선택한 점 가로 정렬</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>세로 정렬</translation>
    </message>
    <message>
        <source>Align selected points vertically</source>
        <translation>선택한 점 세로 정렬</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Undo action</source>
        <translation>작업 실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Redo action</source>
        <translation>작업 다시 실행</translation>
    </message>
</context>
<context>
    <name>MaskingCommand</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Service IP Error</source>
        <translation>서비스 IP 오류</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>작업 시간 초과</translation>
    </message>
    <message>
        <source>Failed to bind socket</source>
        <translation>소켓 바인딩 실패</translation>
    </message>
    <message>
        <source>Maybe it&apos;s already bound or you need root privileges</source>
        <translation>이미 바인딩되어 있거나 root 권한이 필요할 수 있습니다</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>사용자 중단</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>명령 오류</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>알 수 없는 명령</translation>
    </message>
    <message>
        <source>IP Empty</source>
        <translation>IP가 비어 있습니다</translation>
    </message>
    <message>
        <source>Command Timeout</source>
        <translation>명령 시간 초과</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>MaskingViewWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>MaskingWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Line Mask</source>
        <translation>선 마스크</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>가장자리</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>내추럴</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>베지어</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>좌표</translation>
    </message>
    <message>
        <source>Bitmap Mask</source>
        <translation>비트맵 마스크</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Center postion</source>
        <translation>중앙 위치</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Fit to projector resolution</source>
        <translation>프로젝터 해상도에 맞추기</translation>
    </message>
    <message>
        <source>Masking Control</source>
        <translation>마스킹 제어</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>사용자 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>사용자 2</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>프로젝터에 쓰기</translation>
    </message>
    <message>
        <source>Delete mask from projector</source>
        <translation>프로젝터에서 마스크 삭제</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>View node</source>
        <translation>노드 보기</translation>
    </message>
    <message>
        <source>Masking File</source>
        <translation>마스킹 파일</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>프로젝트 열기</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>프로젝트 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Export to external bitmap</source>
        <translation>외부 비트맵으로 내보내기</translation>
    </message>
    <message>
        <source>Reset masking</source>
        <translation>마스킹 재설정</translation>
    </message>
    <message>
        <source>Import bitmap file</source>
        <translation>비트맵 파일 가져오기</translation>
    </message>
    <message>
        <source>Bitmap files (*.%1)</source>
        <translation>비트맵 파일 (*.%1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The file is no picture that can be read.</source>
        <translation>읽을 수 있는 이미지 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Project files (*.%1)</source>
        <translation>프로젝트 파일 (*.%1)</translation>
    </message>
    <message>
        <source>Save project file</source>
        <translation>프로젝트 파일 저장</translation>
    </message>
    <message>
        <source>Export bitmap file</source>
        <translation>비트맵 파일 내보내기</translation>
    </message>
    <message>
        <source>Input bmp file should be mono color</source>
        <translation>입력 bmp 파일은 단색이어야 합니다</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>The mask was drawn while Memory is &quot;Off&quot;: no memory keeps it.
Keep it as the mask of &quot;%1&quot;? (No: it is discarded and &quot;%1&quot; shows its own mask.)</source>
        <translation>메모리가 &quot;끄기&quot;일 때 그린 마스크는 어떤 메모리에도 보관되지 않습니다.
&quot;%1&quot;의 마스크로 보관하시겠습니까? (아니요: 버려지고 &quot;%1&quot;은(는) 자체 마스크를 표시합니다.)</translation>
    </message>
    <message>
        <source>Lock the mask in place</source>
        <translation>마스크 위치 잠금</translation>
    </message>
</context>
<context>
    <name>OTA</name>
    <message>
        <source>Updating in progress...</source>
        <translation>업데이트 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Parsing JSON file fail.</source>
        <translation>JSON 파일을 구문 분석하지 못했습니다.</translation>
    </message>
    <message>
        <source>The offered update cannot be used: %1</source>
        <translation>제공된 업데이트를 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Check file update</source>
        <translation>파일 업데이트 확인</translation>
    </message>
    <message>
        <source>Software can be updated, do you want to proceed?</source>
        <translation>소프트웨어를 업데이트할 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The downloaded %1 was not stored: %2</source>
        <translation>다운로드한 %1을(를) 저장하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>The setup package %1 cannot be unpacked: %2</source>
        <translation>설치 패키지 %1의 압축을 풀 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Updater will close it in order to process the installation.
Do you want to continue now?</source>
        <translation>설치를 진행하기 위해 업데이트 프로그램이 이 프로그램을 닫습니다.
지금 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Update Files</source>
        <translation>파일 업데이트</translation>
    </message>
    <message>
        <source>Check Update Error</source>
        <translation>업데이트 확인 오류</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred:
%1</source>
        <translation>SSL 오류가 하나 이상 발생했습니다:
%1</translation>
    </message>
    <message>
        <source>SSL Errors</source>
        <translation>SSL 오류</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 업데이트 중</translation>
    </message>
    <message>
        <source>Size : %1 MB</source>
        <translation>크기: %1 MB</translation>
    </message>
    <message>
        <source>%1 %.    Size : %2 / %3 MB</source>
        <translation>%1 %.    크기: %2 / %3 MB</translation>
    </message>
    <message>
        <source>Can not get local path to download into</source>
        <translation>다운로드할 로컬 경로를 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Can not write into local location</source>
        <translation>로컬 위치에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Can not run the setup package</source>
        <translation>설치 패키지를 실행할 수 없습니다</translation>
    </message>
    <message>
        <source>The downloaded file was deleted.</source>
        <translation>다운로드한 파일을 삭제했습니다.</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be deleted: do not unpack it.</source>
        <translation>다운로드한 파일 %1을(를) 삭제할 수 없습니다. 압축을 풀지 마십시오.</translation>
    </message>
</context>
<context>
    <name>OthersMainWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
</context>
<context>
    <name>OthersWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>Display Option</source>
        <translation>표시 옵션</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Simplifi Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>투명도</translation>
    </message>
    <message>
        <source>Time Out</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>항상 켜짐</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>60s</source>
        <translation>60s</translation>
    </message>
    <message>
        <source>Message Box</source>
        <translation>메시지 상자</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Projector Setup</source>
        <translation>프로젝터 설정</translation>
    </message>
    <message>
        <source>Projection Mode</source>
        <translation>투사 모드</translation>
    </message>
    <message>
        <source>Front Desktop</source>
        <translation>전면 테이블</translation>
    </message>
    <message>
        <source>Front Ceiling</source>
        <translation>전면 천장</translation>
    </message>
    <message>
        <source>Rear Desktop</source>
        <translation>후면 테이블</translation>
    </message>
    <message>
        <source>Rear Ceiling</source>
        <translation>후면 천장</translation>
    </message>
    <message>
        <source>Auto Source</source>
        <translation>자동 소스</translation>
    </message>
    <message>
        <source>Auto Power Off</source>
        <translation>자동 전원 끄기</translation>
    </message>
    <message>
        <source>Auto Power On</source>
        <translation>자동 전원 켜기</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>스크린 포맷</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>스크린</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>레터박스</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>네이티브</translation>
    </message>
    <message>
        <source>Remote Sensor</source>
        <translation>리모컨 수신부</translation>
    </message>
    <message>
        <source>PIP</source>
        <translation>PIP</translation>
    </message>
    <message>
        <source>PIP Option</source>
        <translation>PIP 옵션</translation>
    </message>
    <message>
        <source>PIP Input</source>
        <translation>PIP 입력</translation>
    </message>
    <message>
        <source>HDMI1</source>
        <translation>HDMI1</translation>
    </message>
    <message>
        <source>HDMI2</source>
        <translation>HDMI2</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>Component BNC</source>
        <translation>컴포넌트 BNC</translation>
    </message>
    <message>
        <source>DVI-D</source>
        <translation>DVI-D</translation>
    </message>
    <message>
        <source>3GSDI</source>
        <translation>3GSDI</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>새 항목</translation>
    </message>
    <message>
        <source>HDBaseT</source>
        <translation>HDBaseT</translation>
    </message>
    <message>
        <source>PIP Position</source>
        <translation>PIP 위치</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>3D Format</source>
        <translation>3D 포맷</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>사이드 바이 사이드</translation>
    </message>
    <message>
        <source>Top and Bottom</source>
        <translation>상하</translation>
    </message>
    <message>
        <source>Frame Sequential</source>
        <translation>프레임 순차</translation>
    </message>
    <message>
        <source>Eye Swap</source>
        <translation>좌우 눈 전환</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>DLP Link</source>
        <translation>DLP Link</translation>
    </message>
    <message>
        <source>Dark Time</source>
        <translation>다크 타임</translation>
    </message>
    <message>
        <source>0.65ms</source>
        <translation>0.65ms</translation>
    </message>
    <message>
        <source>1.3ms</source>
        <translation>1.3ms</translation>
    </message>
    <message>
        <source>1.95ms</source>
        <translation>1.95ms</translation>
    </message>
    <message>
        <source>Sync Delay</source>
        <translation>동기화 지연</translation>
    </message>
    <message>
        <source>Sync Reference</source>
        <translation>동기화 기준</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>내부</translation>
    </message>
    <message>
        <source>External</source>
        <translation>외부</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Cooling Condition</source>
        <translation>냉각 상태</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>테이블</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>천장</translation>
    </message>
    <message>
        <source>Freetilt</source>
        <translation>프리틸트</translation>
    </message>
    <message>
        <source>Portrat</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>High Altitude</source>
        <translation>고지대</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>온도 (°C)</translation>
    </message>
    <message>
        <source>Inlet</source>
        <translation>흡기구</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>DMDS</source>
        <translation>DMDS</translation>
    </message>
    <message>
        <source>Temp1</source>
        <translation>온도1</translation>
    </message>
    <message>
        <source>Temp2</source>
        <translation>온도2</translation>
    </message>
    <message>
        <source>Temp3</source>
        <translation>온도3</translation>
    </message>
    <message>
        <source>Temp4</source>
        <translation>온도4</translation>
    </message>
    <message>
        <source>Water Pump RPM</source>
        <translation>워터 펌프 RPM</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>네트워크 구성</translation>
    </message>
    <message>
        <source>Standby Power</source>
        <translation>대기 전력</translation>
    </message>
    <message>
        <source>Network Mode</source>
        <translation>네트워크 모드</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Changing the Network Configuration may interrupt the connection, please discovery the projector again.&lt;/p&gt;&lt;p&gt;Some sytem might need to reset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;네트워크 구성을 변경하면 연결이 끊어질 수 있습니다. 프로젝터를 다시 검색하십시오.&lt;/p&gt;&lt;p&gt;일부 시스템은 재설정이 필요할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>사용자 지정 로고</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>로고</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Startup Logo</source>
        <translation>시작 로고</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Write to projector</source>
        <translation>프로젝터에 쓰기</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Projector Command Control</source>
        <translation>프로젝터 명령 제어</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>All settings of the projector will be reset to their factory values.</source>
        <translation>프로젝터의 모든 설정이 공장 출하 값으로 초기화됩니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed ?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Apply Network Setting</source>
        <translation>네트워크 설정 적용</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid address: four numbers from 0 to 255 separated by dots are needed.</source>
        <translation>&quot;%1&quot;은(는) 올바른 주소가 아닙니다. 0~255 사이의 숫자 4개를 점으로 구분하여 입력해야 합니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid subnet mask: its bits must be ones followed only by zeros.</source>
        <translation>&quot;%1&quot;은(는) 올바른 서브넷 마스크가 아닙니다. 비트는 1이 연속된 뒤 0만 이어져야 합니다.</translation>
    </message>
    <message>
        <source>Network config has been change.</source>
        <translation>네트워크 구성이 변경되었습니다.</translation>
    </message>
    <message>
        <source>Press [Ok] to apply the changes.</source>
        <translation>변경 사항을 적용하려면 [확인]을 누르십시오.</translation>
    </message>
    <message>
        <source>Press [Cancel] to cancel the changes.</source>
        <translation>변경 사항을 취소하려면 [취소]를 누르십시오.</translation>
    </message>
    <message>
        <source>Transferring in progress...</source>
        <translation>전송 중...</translation>
    </message>
    <message>
        <source>Please wait for writing.</source>
        <translation>쓰는 중입니다. 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>작업 시간 초과</translation>
    </message>
    <message>
        <source>Failed to bind socket
Maybe it&apos;s already bound or you need root privileges</source>
        <translation>소켓 바인딩 실패
이미 바인딩되어 있거나 root 권한이 필요할 수 있습니다</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>User Abort</source>
        <translation>사용자 중단</translation>
    </message>
    <message>
        <source>Command Error</source>
        <translation>명령 오류</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Start programing</source>
        <translation>프로그래밍 시작</translation>
    </message>
    <message>
        <source>Programming finished.</source>
        <translation>프로그래밍을 완료했습니다.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the logo upload (%1).</source>
        <translation>프로젝터가 로고 업로드용 올바른 주소를 제공하지 않았습니다(%1).</translation>
    </message>
    <message>
        <source>The projector refused the logo send mode.</source>
        <translation>프로젝터가 로고 전송 모드를 거부했습니다.</translation>
    </message>
    <message>
        <source>The projector refused to write the logo.</source>
        <translation>프로젝터가 로고 쓰기를 거부했습니다.</translation>
    </message>
    <message>
        <source>Not support DBF Send. (Please check CSV)</source>
        <translation>DBF 전송을 지원하지 않습니다. (CSV를 확인하십시오)</translation>
    </message>
    <message>
        <source>Programming Eror.</source>
        <translation>프로그래밍 오류.</translation>
    </message>
    <message>
        <source>The projector refused the DBF send mode.</source>
        <translation>프로젝터가 DBF 전송 모드를 거부했습니다.</translation>
    </message>
    <message>
        <source>Failed. Projector is not supported.</source>
        <translation>실패했습니다. 지원되지 않는 프로젝터입니다.</translation>
    </message>
    <message>
        <source>USB connection failed , please check USB cable</source>
        <translation>USB 연결에 실패했습니다. USB 케이블을 확인하십시오</translation>
    </message>
    <message>
        <source>USB communication failed , please check projector settings</source>
        <translation>USB 통신에 실패했습니다. 프로젝터 설정을 확인하십시오</translation>
    </message>
    <message>
        <source>The controller did not enter its boot loader.</source>
        <translation>컨트롤러가 부트 로더로 진입하지 않았습니다.</translation>
    </message>
    <message>
        <source>Erasing sector %1 failed.</source>
        <translation>섹터 %1을(를) 지우지 못했습니다.</translation>
    </message>
    <message>
        <source>The controller stayed busy after erasing sector %1.</source>
        <translation>섹터 %1을(를) 지운 후 컨트롤러가 계속 사용 중 상태입니다.</translation>
    </message>
    <message>
        <source>Erasing...</source>
        <translation>지우는 중...</translation>
    </message>
    <message>
        <source>The controller refused the programming range.</source>
        <translation>컨트롤러가 프로그래밍 범위를 거부했습니다.</translation>
    </message>
    <message>
        <source>Programming failed at byte %1.</source>
        <translation>%1바이트에서 프로그래밍에 실패했습니다.</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>프로그래밍 중</translation>
    </message>
    <message>
        <source>Verifing...</source>
        <translation>검증 중...</translation>
    </message>
    <message>
        <source>Verification failed: the controller&apos;s checksum differs from the logo&apos;s.</source>
        <translation>검증 실패: 컨트롤러의 체크섬이 로고의 체크섬과 다릅니다.</translation>
    </message>
    <message>
        <source>Verified OK !</source>
        <translation>검증 완료!</translation>
    </message>
    <message>
        <source>The projector will be disconnected in 2 minutes.</source>
        <translation>2분 후 프로젝터 연결이 끊어집니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Maximum file size</source>
        <translation>최대 파일 크기</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Wrong file format (It should be BMP file)</source>
        <translation>잘못된 파일 형식(BMP 파일이어야 함)</translation>
    </message>
    <message>
        <source>Image size should be (%1 x %2)</source>
        <translation>이미지 크기는 (%1 x %2)이어야 합니다</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>이미지 파일 (*.bmp)</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>이미지 파일 (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>load bmp error</source>
        <translation>bmp 로드 오류</translation>
    </message>
    <message>
        <source>Write Custom Logo</source>
        <translation>사용자 지정 로고 쓰기</translation>
    </message>
    <message>
        <source>Are you sure you want to write custom logo to the projector ?</source>
        <translation>사용자 지정 로고를 프로젝터에 쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Sorry, not support for this model.</source>
        <translation>죄송합니다. 이 모델은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>The projector did not switch on its USB mode.</source>
        <translation>프로젝터가 USB 모드로 전환되지 않았습니다.</translation>
    </message>
    <message>
        <source>The logo file is missing or damaged. Open the logo again.</source>
        <translation>로고 파일이 없거나 손상되었습니다. 로고를 다시 여십시오.</translation>
    </message>
    <message>
        <source>Clear Custom Logo</source>
        <translation>사용자 지정 로고 지우기</translation>
    </message>
    <message>
        <source>Are you sure you want to clear custom logo of the projector ?</source>
        <translation>프로젝터의 사용자 지정 로고를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The logo is %1 x %2 pixels, the projector&apos;s native resolution is %3 x %4: the projector may not show it across the whole screen.</source>
        <translation>로고는 %1 x %2 픽셀이고 프로젝터의 기본 해상도는 %3 x %4입니다. 프로젝터가 화면 전체에 표시하지 못할 수 있습니다.</translation>
    </message>
    <message>
        <source>The logo %1 could not be prepared for the projector: %2.</source>
        <translation>로고 %1을(를) 프로젝터용으로 준비하지 못했습니다: %2.</translation>
    </message>
    <message>
        <source>Open another picture, or free space in %1 and try again.</source>
        <translation>다른 그림을 열거나 %1의 공간을 확보한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The logo file %1 cannot be read any more.</source>
        <translation>로고 파일 %1을(를) 더 이상 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Open the logo again, then write it to the projector.</source>
        <translation>로고를 다시 연 후 프로젝터에 쓰십시오.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then write the logo again.</source>
        <translation>프로젝터가 켜져 있고 연결되는지 확인한 후 로고를 다시 쓰십시오.</translation>
    </message>
    <message>
        <source>Write the logo again. If it fails again, switch the projector off and on, then try once more.</source>
        <translation>로고를 다시 쓰십시오. 다시 실패하면 프로젝터를 껐다 켠 후 한 번 더 시도하십시오.</translation>
    </message>
    <message>
        <source>The projector did not answer the clear command.</source>
        <translation>프로젝터가 지우기 명령에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then clear the logo again.</source>
        <translation>프로젝터가 켜져 있고 연결되는지 확인한 후 로고를 다시 지우십시오.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>파일 오류</translation>
    </message>
    <message>
        <source>The projector did not take the file in time. Check the network connection to the projector, then write the logo again.</source>
        <translation>프로젝터가 제시간에 파일을 받지 않았습니다. 프로젝터와의 네트워크 연결을 확인한 후 로고를 다시 쓰십시오.</translation>
    </message>
    <message>
        <source>Close the program that uses the file transfer port, then write the logo again.</source>
        <translation>파일 전송 포트를 사용하는 프로그램을 닫은 후 로고를 다시 쓰십시오.</translation>
    </message>
    <message>
        <source>The logo file could not be read. Open the logo again, then write it to the projector.</source>
        <translation>로고 파일을 읽을 수 없습니다. 로고를 다시 연 후 프로젝터에 쓰십시오.</translation>
    </message>
    <message>
        <source>Check the network connection to the projector, then write the logo again.</source>
        <translation>프로젝터와의 네트워크 연결을 확인한 후 로고를 다시 쓰십시오.</translation>
    </message>
    <message>
        <source>The projector refused the file. Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>프로젝터가 파일을 거부했습니다. 프로젝터가 받는 로고(기본 해상도의 비트맵)를 연 후 다시 쓰십시오.</translation>
    </message>
    <message>
        <source>Write the logo again; if it fails again, switch the projector off and on.</source>
        <translation>로고를 다시 쓰십시오. 다시 실패하면 프로젝터를 껐다 켜십시오.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command, which the logo upload needs.</source>
        <translation>프로젝터의 명령 파일에 로고 업로드에 필요한 &quot;%1&quot; 명령이 없습니다.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), or write the logo with a tool of the projector&apos;s maker.</source>
        <translation>명령 파일(Config, OTA)을 업데이트하거나 프로젝터 제조사의 도구로 로고를 쓰십시오.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; query, so the address for the upload is unknown.</source>
        <translation>프로젝터의 명령 파일에 &quot;%1&quot; 조회가 없어 업로드 주소를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Update the command files (Config, OTA), then write the logo again.</source>
        <translation>명령 파일(Config, OTA)을 업데이트한 후 로고를 다시 쓰십시오.</translation>
    </message>
    <message>
        <source>Writing the custom logo to %1 failed.</source>
        <translation>%1에 사용자 지정 로고를 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>프로젝터가 &quot;%1&quot; 명령에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then write the logo again.</source>
        <translation>프로젝터의 네트워크 설정을 확인한 후 로고를 다시 쓰십시오.</translation>
    </message>
    <message>
        <source>Wait until no other transfer runs to the projector and it shows a picture, then write the logo again.</source>
        <translation>프로젝터로 다른 전송이 진행 중이지 않고 프로젝터가 영상을 표시할 때까지 기다린 후 로고를 다시 쓰십시오.</translation>
    </message>
    <message>
        <source>Open a logo the projector takes (a bitmap of its native resolution), then write it again.</source>
        <translation>프로젝터가 받는 로고(기본 해상도의 비트맵)를 연 후 다시 쓰십시오.</translation>
    </message>
    <message>
        <source>Wait until no blend file transfer runs to the projector, then write the logo again.</source>
        <translation>프로젝터로 블렌드 파일 전송이 끝날 때까지 기다린 후 로고를 다시 쓰십시오.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1.</source>
        <translation>사용자 지정 로고를 %1에 썼습니다.</translation>
    </message>
    <message>
        <source>The projector %1 did not leave its USB mode.</source>
        <translation>프로젝터 %1이(가) USB 모드를 끝내지 않았습니다.</translation>
    </message>
    <message>
        <source>Switch the projector off and on before you use it again.</source>
        <translation>프로젝터를 껐다가 다시 켠 뒤 사용하십시오.</translation>
    </message>
    <message>
        <source>The projector refused to switch on its USB mode.</source>
        <translation>프로젝터가 USB 모드 켜기를 거부했습니다.</translation>
    </message>
    <message>
        <source>The custom logo was written to %1 over USB.</source>
        <translation>사용자 지정 로고를 USB로 %1에 썼습니다.</translation>
    </message>
    <message>
        <source>The projector %1 refused to clear its custom logo.</source>
        <translation>프로젝터 %1이(가) 사용자 지정 로고 지우기를 거부했습니다.</translation>
    </message>
    <message>
        <source>The custom logo of %1 was cleared.</source>
        <translation>%1의 사용자 지정 로고를 지웠습니다.</translation>
    </message>
    <message>
        <source>The file %1 is %2.</source>
        <translation>파일 %1의 크기는 %2입니다.</translation>
    </message>
    <message>
        <source>The limit applies to the picture converted for the projector:</source>
        <translation>이 제한은 프로젝터용으로 변환된 이미지에 적용됩니다:</translation>
    </message>
    <message>
        <source>%1 x %2 pixels at 16 bits per pixel make %3.</source>
        <translation>%1 x %2 픽셀, 픽셀당 16비트로 %3이(가) 됩니다.</translation>
    </message>
</context>
<context>
    <name>PictureMainWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>이미지 파일 (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>PictureWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Read from projector</source>
        <translation>프로젝터에서 읽기</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Picture Mode</source>
        <translation>영상 모드</translation>
    </message>
    <message>
        <source>High Bright</source>
        <translation>고휘도</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>프레젠테이션</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>명암비</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>Color Temp.</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>5400</source>
        <translation>5400</translation>
    </message>
    <message>
        <source>6500</source>
        <translation>6500</translation>
    </message>
    <message>
        <source>7500</source>
        <translation>7500</translation>
    </message>
    <message>
        <source>9300</source>
        <translation>9300</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>네이티브</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>1.8</source>
        <translation>1.8</translation>
    </message>
    <message>
        <source>2.0</source>
        <translation>2.0</translation>
    </message>
    <message>
        <source>2.2</source>
        <translation>2.2</translation>
    </message>
    <message>
        <source>2.35</source>
        <translation>2.35</translation>
    </message>
    <message>
        <source>2.5</source>
        <translation>2.5</translation>
    </message>
    <message>
        <source>S-Curve</source>
        <translation>S 곡선</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>노이즈 감소</translation>
    </message>
    <message>
        <source>Dynamic Black</source>
        <translation>다이내믹 블랙</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>화면비</translation>
    </message>
    <message>
        <source>5:4</source>
        <translation>5:4</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:10</source>
        <translation>16:10</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>1.88</source>
        <translation>1.88</translation>
    </message>
    <message>
        <source>Letter Box</source>
        <translation>레터박스</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Image Blanking</source>
        <translation>이미지 블랭킹</translation>
    </message>
    <message>
        <source>Smooth Picture</source>
        <translation>스무스 픽처</translation>
    </message>
    <message>
        <source>Light Off Timer</source>
        <translation>광원 끄기 타이머</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HDR PQ</source>
        <translation>HDR PQ</translation>
    </message>
    <message>
        <source>Brilliant Color</source>
        <translation>BrilliantColor</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Input Balance</source>
        <translation>입력 밸런스</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>색상 모드</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>Save Settings As</source>
        <translation>설정 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Setting file save Error!</source>
        <translation>설정 파일 저장 오류!</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>Cannot open the project file %1: %2</source>
        <translation>프로젝트 파일 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (%2).</source>
        <translation>프로젝트 파일 %1은(는) 올바른 XML이 아닙니다(%2).</translation>
    </message>
    <message>
        <source>The project file %1 is not valid XML (line %2, column %3: %4).</source>
        <translation>프로젝트 파일 %1은(는) 올바른 XML이 아닙니다(%2행 %3열: %4).</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The project data for %1 cannot be written as XML (%2); the file was left unchanged.</source>
        <translation>%1의 프로젝트 데이터를 XML로 쓸 수 없습니다(%2). 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid project name.</source>
        <translation>&quot;%1&quot;은(는) 올바른 프로젝트 이름이 아닙니다.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>No project folder is set.</source>
        <translation>프로젝트 폴더가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Cannot copy the projector list to %1.</source>
        <translation>프로젝터 목록을 %1(으)로 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>No project file is set.</source>
        <translation>프로젝트 파일이 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Cannot remove %1.</source>
        <translation>%1을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot remove the folder %1.</source>
        <translation>폴더 %1을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot remove the file %1.</source>
        <translation>파일 %1을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>A setting of category &quot;%1&quot; has no name and cannot be stored.</source>
        <translation>&quot;%1&quot; 범주의 설정에 이름이 없어 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>its folder %1 does not take new files (%2)</source>
        <translation>폴더 %1에 새 파일을 만들 수 없습니다 (%2)</translation>
    </message>
</context>
<context>
    <name>ProjectNameDialog</name>
    <message>
        <source>Project Name</source>
        <translation>프로젝트 이름</translation>
    </message>
    <message>
        <source>Create in</source>
        <translation>만들 위치</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ProjectNameField</name>
    <message>
        <source>Project already exist.</source>
        <translation>프로젝트가 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>ProjectorListFile</name>
    <message>
        <source>is a folder</source>
        <translation>폴더임</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>해당 파일 없음</translation>
    </message>
</context>
<context>
    <name>ProjectorNameRules</name>
    <message>
        <source>Group name must not be empty.</source>
        <translation>그룹 이름을 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Names must not contain a comma or a line break.</source>
        <translation>이름에 쉼표나 줄 바꿈을 포함할 수 없습니다.</translation>
    </message>
    <message>
        <source>&quot;Found&quot; is reserved for discovered projectors.</source>
        <translation>&quot;Found&quot;는 검색된 프로젝터용으로 예약되어 있습니다.</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>잘못된 IP 주소입니다.</translation>
    </message>
    <message>
        <source>IP already exist.</source>
        <translation>IP가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Names must not contain control characters.</source>
        <translation>이름에 제어 문자를 포함할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ProjectorTreeWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>프로젝터</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source>Edit Layout</source>
        <translation>레이아웃 편집</translation>
    </message>
    <message>
        <source>Delete Projector</source>
        <translation>프로젝터 삭제</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>식별</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <source>Add a Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>프로젝터 추가</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>그룹 이름 바꾸기</translation>
    </message>
    <message>
        <source>Edit Projector</source>
        <translation>프로젝터 편집</translation>
    </message>
    <message>
        <source>Read Projector Settings</source>
        <translation>프로젝터 설정 읽기</translation>
    </message>
    <message>
        <source>Read Group Settings</source>
        <translation>그룹 설정 읽기</translation>
    </message>
    <message>
        <source>Write Projector Settings</source>
        <translation>프로젝터 설정 쓰기</translation>
    </message>
    <message>
        <source>Write Group Settings</source>
        <translation>그룹 설정 쓰기</translation>
    </message>
    <message>
        <source>Discovering in progress...</source>
        <translation>검색 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The file could not be read when it was opened, so it is left unchanged.</source>
        <translation>파일을 열 때 읽을 수 없었으므로 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Save failed
</source>
        <translation>저장 실패
</translation>
    </message>
    <message>
        <source>Will NOT save in this group!</source>
        <translation>이 그룹에는 저장되지 않습니다!</translation>
    </message>
    <message>
        <source>Group already exist.</source>
        <translation>그룹이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>이름 바꾸기 실패</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <source>Requires at least one group.</source>
        <translation>그룹이 하나 이상 필요합니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this group &apos;%1&apos; ?</source>
        <translation>그룹 &apos;%1&apos;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this projector &apos;%1&apos; ?</source>
        <translation>프로젝터 &apos;%1&apos;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The operation was skipped because all projectors are offline or standby</source>
        <translation>모든 프로젝터가 오프라인 또는 대기 상태이므로 작업을 건너뛰었습니다</translation>
    </message>
    <message>
        <source>The projector is offline or standby.</source>
        <translation>프로젝터가 오프라인 또는 대기 상태입니다.</translation>
    </message>
    <message>
        <source>Do you want to continue anyway?</source>
        <translation>그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Write Settings to Projector</source>
        <translation>프로젝터에 설정 쓰기</translation>
    </message>
    <message>
        <source>Next step: click a projector of a group to work on it on the &quot;Adjust&quot; page.</source>
        <translation>다음 단계: 그룹의 프로젝터를 클릭하면 &quot;조정&quot; 페이지에서 작업할 수 있습니다.</translation>
    </message>
    <message>
        <source>Next step: drag the projectors from &quot;Found&quot; onto a group. To make a group, right-click &quot;Found&quot; and choose &quot;Add a Group&quot;.</source>
        <translation>다음 단계: 프로젝터를 &quot;Found&quot;에서 그룹으로 끌어 놓으십시오. 그룹을 만들려면 &quot;Found&quot;를 마우스 오른쪽 버튼으로 클릭하고 &quot;그룹 추가&quot;를 선택하십시오.</translation>
    </message>
    <message>
        <source>No projector found yet: check the network card in the ribbon&apos;s corner (&quot;Local IP Interface&quot;); Beamdesk searches again once it is changed.</source>
        <translation>아직 찾은 프로젝터가 없습니다: 리본 모서리의 네트워크 카드(&quot;로컬 IP 인터페이스&quot;)를 확인하십시오. 변경하면 Beamdesk가 다시 검색합니다.</translation>
    </message>
    <message>
        <source>Projector List</source>
        <translation>프로젝터 목록</translation>
    </message>
    <message>
        <source>Groups and projectors are added, edited and deleted on the &quot;Management&quot; page.</source>
        <translation>그룹과 프로젝터의 추가, 편집, 삭제는 &quot;관리&quot; 페이지에서 합니다.</translation>
    </message>
</context>
<context>
    <name>QGraphicsScene</name>
    <message>
        <source>View Warp</source>
        <translation>워핑 보기</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>워핑 정렬</translation>
    </message>
</context>
<context>
    <name>RunTransfers</name>
    <message>
        <source>You did not do any calibration before</source>
        <translation>이전에 보정을 하지 않았습니다</translation>
    </message>
    <message>
        <source>Network Connection Errors</source>
        <translation>네트워크 연결 오류</translation>
    </message>
    <message>
        <source>Please check the following item</source>
        <translation>다음 항목을 확인하십시오</translation>
    </message>
    <message>
        <source>Projector Connection.</source>
        <translation>프로젝터 연결.</translation>
    </message>
    <message>
        <source>Network Connection</source>
        <translation>네트워크 연결</translation>
    </message>
    <message>
        <source>The stored display layout is not valid</source>
        <translation>저장된 디스플레이 레이아웃이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Calibration Errors</source>
        <translation>보정 오류</translation>
    </message>
    <message>
        <source>No warp file can be sent</source>
        <translation>보낼 수 있는 워핑 파일이 없습니다</translation>
    </message>
    <message>
        <source>The result files of %1 could not be written</source>
        <translation>%1의 결과 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The project did not take the result of %1</source>
        <translation>프로젝트가 %1의 결과를 받아들이지 않았습니다</translation>
    </message>
    <message>
        <source>The blending result of %1 could not be stored</source>
        <translation>%1의 블렌드 결과를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Projector Errors</source>
        <translation>프로젝터 오류 목록</translation>
    </message>
    <message>
        <source>Projector status is off.</source>
        <translation>프로젝터 상태가 꺼짐입니다.</translation>
    </message>
    <message>
        <source>You did not do any calibration before.</source>
        <translation>이전에 보정을 하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>SchedulerWidget2</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Click to toggle On/Off</source>
        <translation>클릭하여 켜기/끄기 전환</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>작업 추가</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Scheduled Task</source>
        <translation>예약 작업</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Freq. / Every</source>
        <translation>빈도/간격</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>시작 날짜</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>Last Run</source>
        <translation>마지막 실행</translation>
    </message>
    <message>
        <source>Edit / Del</source>
        <translation>편집/삭제</translation>
    </message>
    <message>
        <source>Current State</source>
        <translation>현재 상태</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Delete Scheduled Task</source>
        <translation>예약 작업 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled task ?</source>
        <translation>이 예약 작업을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SettingsFileDialog</name>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>SettingsRunDialog</name>
    <message>
        <source>Projector</source>
        <translation>프로젝터</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Operation Completed</source>
        <translation>작업 완료</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>ShippedDocuments</name>
    <message>
        <source>No program on this computer can show %1.</source>
        <translation>이 컴퓨터에는 %1을(를) 표시할 수 있는 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>문서 %1이(가) 없습니다.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning!</source>
        <translation>경고!</translation>
    </message>
    <message>
        <source>%1 is running!</source>
        <translation>%1이(가) 이미 실행 중입니다!</translation>
    </message>
</context>
<context>
    <name>StoredMaskWrite</name>
    <message>
        <source>the projector did not take the mask</source>
        <translation>프로젝터가 마스크를 받지 않았습니다</translation>
    </message>
    <message>
        <source>mask in memory %1</source>
        <translation>메모리 %1의 마스크</translation>
    </message>
</context>
<context>
    <name>StoredWarpWrite</name>
    <message>
        <source>the warp the project keeps does not fit this projector&apos;s panel</source>
        <translation>프로젝트에 저장된 워프가 이 프로젝터의 패널에 맞지 않습니다</translation>
    </message>
    <message>
        <source>the projector&apos;s commands have no network service address</source>
        <translation>프로젝터 명령에 네트워크 서비스 주소가 없습니다</translation>
    </message>
    <message>
        <source>the projector refused &quot;%1&quot;</source>
        <translation>프로젝터가 &quot;%1&quot;을(를) 거부했습니다</translation>
    </message>
    <message>
        <source>the projector named no address for its file service (&quot;%1&quot;)</source>
        <translation>프로젝터가 파일 서비스 주소를 알려 주지 않았습니다 (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot;</source>
        <translation>&quot;%1&quot;에 대한 응답 없음</translation>
    </message>
    <message>
        <source>the projector did not take the warp file</source>
        <translation>프로젝터가 워프 파일을 받지 않았습니다</translation>
    </message>
    <message>
        <source>custom warp in memory %1</source>
        <translation>메모리 %1의 사용자 워프</translation>
    </message>
</context>
<context>
    <name>TableModelStatus</name>
    <message>
        <source>Standby</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Warm up</source>
        <translation>예열</translation>
    </message>
    <message>
        <source>Imaging</source>
        <translation>이미징</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>냉각 중</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
</context>
<context>
    <name>TestPatternWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>테스트 패턴</translation>
    </message>
    <message>
        <source>Update Info.</source>
        <translation>업데이트 정보</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Checkboard</source>
        <translation>체커보드</translation>
    </message>
    <message>
        <source>CrossHatch</source>
        <translation>크로스해치</translation>
    </message>
    <message>
        <source>V Burst</source>
        <translation>V 버스트</translation>
    </message>
    <message>
        <source>H Burst</source>
        <translation>H 버스트</translation>
    </message>
    <message>
        <source>ColorBar</source>
        <translation>컬러 바</translation>
    </message>
</context>
<context>
    <name>TransferTable</name>
    <message>
        <source>cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>연결 없음</translation>
    </message>
    <message>
        <source>%1 of %2 commands without answer</source>
        <translation>명령 %2개 중 %1개에 응답이 없습니다</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>연결 없음</translation>
    </message>
    <message>
        <source>Failed: %1 of %2</source>
        <translation>실패: %1/%2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>an entry has no name</source>
        <translation>이름이 없는 항목이 있습니다</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; has an absolute path</source>
        <translation>항목 &quot;%1&quot;의 경로가 절대 경로임</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; climbs out of its folder</source>
        <translation>항목 &quot;%1&quot;이(가) 폴더 밖으로 벗어남</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is a link</source>
        <translation>항목 &quot;%1&quot;이(가) 링크임</translation>
    </message>
    <message>
        <source>it is no readable ZIP archive</source>
        <translation>읽을 수 있는 ZIP 압축 파일이 아님</translation>
    </message>
    <message>
        <source>the archive is empty</source>
        <translation>압축 파일이 비어 있음</translation>
    </message>
    <message>
        <source>it unpacks to %1 bytes, more than the free space in %2</source>
        <translation>압축을 풀면 %1바이트로, %2의 여유 공간보다 큼</translation>
    </message>
    <message>
        <source>it could not be unpacked into %1</source>
        <translation>%1에 압축을 풀 수 없음</translation>
    </message>
    <message>
        <source>&quot;%1&quot; landed outside %2</source>
        <translation>&quot;%1&quot;이(가) %2 밖에 위치했습니다</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for %3</source>
        <translation>서버가 %3에 대해 %1 %2(으)로 응답함</translation>
    </message>
    <message>
        <source>without a status</source>
        <translation>상태 없음</translation>
    </message>
    <message>
        <source>%1 is not an https address</source>
        <translation>%1은(는) https 주소가 아닙니다</translation>
    </message>
    <message>
        <source>its listed size is not a byte count</source>
        <translation>목록의 크기가 바이트 수가 아님</translation>
    </message>
    <message>
        <source>its listed SHA-256 is not 64 hex digits</source>
        <translation>목록의 SHA-256이 16진수 64자리가 아님</translation>
    </message>
    <message>
        <source>the download was cut short (%1 of %2 bytes)</source>
        <translation>다운로드가 중간에 끊어짐(%2바이트 중 %1바이트)</translation>
    </message>
    <message>
        <source>its size is %1 bytes, the list says %2</source>
        <translation>크기가 %1바이트이지만 목록에는 %2로 되어 있음</translation>
    </message>
    <message>
        <source>its SHA-256 differs from the list</source>
        <translation>SHA-256이 목록과 다름</translation>
    </message>
    <message>
        <source>the server gave no length to check it against</source>
        <translation>서버가 확인할 길이를 제공하지 않음</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name</source>
        <translation>&quot;%1&quot;은(는) 일반 파일 이름이 아닙니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an https address</source>
        <translation>&quot;%1&quot;은(는) https 주소가 아닙니다</translation>
    </message>
</context>
<context>
    <name>WarpScene</name>
    <message>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>View Warp</source>
        <translation>워핑 보기</translation>
    </message>
    <message>
        <source>Align Warp</source>
        <translation>워핑 정렬</translation>
    </message>
</context>
<context>
    <name>WarpSlotSequence</name>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was read.</source>
        <translation>%1: 프로젝트에 저장된 사용자 지정 워핑 메모리가 없어 아무것도 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>%1: no custom warp memory is stored for it in the project, nothing was written.</source>
        <translation>%1: 프로젝트에 저장된 사용자 지정 워핑 메모리가 없어 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>%1: the projector uses no custom warp memory, nothing was read.</source>
        <translation>%1: 프로젝터가 사용자 지정 워핑 메모리를 사용하지 않아 아무것도 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not read.</source>
        <translation>%1: 사용자 지정 워핑을 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>%1: the custom warp was not written.</source>
        <translation>%1: 사용자 지정 워핑을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not read.</source>
        <translation>중지됨: 프로젝터 1대의 사용자 지정 워핑을 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of 1 projector was not written.</source>
        <translation>중지됨: 프로젝터 1대의 사용자 지정 워핑을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not read.</source>
        <translation>중지됨: 프로젝터 %1대의 사용자 지정 워핑을 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>Stopped: the custom warp of %1 projectors was not written.</source>
        <translation>중지됨: 프로젝터 %1대의 사용자 지정 워핑을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was read.</source>
        <translation>%1: 프로젝터에 사용자 지정 워핑 메모리가 없어 아무것도 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>%1: the projector has no custom warp memory, nothing was written.</source>
        <translation>%1: 프로젝터에 사용자 지정 워핑 메모리가 없어 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>The projector has no address.</source>
        <translation>프로젝터에 주소가 없습니다.</translation>
    </message>
    <message>
        <source>The projector&apos;s command file has no &quot;%1&quot; command.</source>
        <translation>프로젝터의 명령 파일에 &quot;%1&quot; 명령이 없습니다.</translation>
    </message>
    <message>
        <source>The projector does not know the &quot;%1&quot; command.</source>
        <translation>프로젝터가 &quot;%1&quot; 명령을 알지 못합니다.</translation>
    </message>
    <message>
        <source>The projector refused the &quot;%1&quot; command.</source>
        <translation>프로젝터가 &quot;%1&quot; 명령을 거부했습니다.</translation>
    </message>
    <message>
        <source>Wait until the projector shows a picture and no other transfer runs to it, then try again.</source>
        <translation>프로젝터에 화면이 표시되고 다른 전송이 진행 중이지 않을 때까지 기다린 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command.</source>
        <translation>프로젝터가 &quot;%1&quot; 명령에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Its editor was closed meanwhile.</source>
        <translation>이 프로젝터의 편집기가 그동안 닫혔습니다.</translation>
    </message>
    <message>
        <source>Check that the projector is on and reachable, then try again.</source>
        <translation>프로젝터가 켜져 있고 연결되는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The projector gave no valid address for the transfer (%1).</source>
        <translation>프로젝터가 전송용 올바른 주소를 제공하지 않았습니다(%1).</translation>
    </message>
    <message>
        <source>Check the projector&apos;s network settings, then try again.</source>
        <translation>프로젝터의 네트워크 설정을 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it in the project.</source>
        <translation>프로젝트에서 이 프로젝터의 사용자 지정 워핑 메모리가 선택되지 않았습니다.</translation>
    </message>
    <message>
        <source>The projector uses no custom warp memory.</source>
        <translation>프로젝터가 사용자 지정 워핑 메모리를 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>No custom warp memory is chosen for it.</source>
        <translation>이 프로젝터의 사용자 지정 워핑 메모리가 선택되지 않았습니다.</translation>
    </message>
    <message>
        <source>The projector did not finish the transfer in time.</source>
        <translation>프로젝터가 제시간에 전송을 마치지 않았습니다.</translation>
    </message>
    <message>
        <source>The projector did not answer the &quot;%1&quot; command in time.</source>
        <translation>프로젝터가 &quot;%1&quot; 명령에 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The projector has no custom warp memory.</source>
        <translation>프로젝터에 사용자 지정 워핑 메모리가 없습니다.</translation>
    </message>
    <message>
        <source>Its network mode could not be set back, it may still be in the service mode: %1</source>
        <translation>네트워크 모드를 되돌릴 수 없었습니다. 아직 서비스 모드일 수 있습니다: %1</translation>
    </message>
    <message>
        <source>The view does not show it, so its warp could not be written.</source>
        <translation>뷰에 표시되지 않아 워프를 쓸 수 없었습니다.</translation>
    </message>
</context>
<context>
    <name>WarpText</name>
    <message>
        <source>Invalid file for custom warp.</source>
        <translation>유효한 사용자 지정 워핑 파일이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>WarpViewRules</name>
    <message>
        <source>Custom Warp Keyboard Shortcuts :</source>
        <translation>사용자 지정 워핑 바로 가기 키:</translation>
    </message>
    <message>
        <source>Move node or line %1 pixel.</source>
        <translation>노드 또는 선을 %1픽셀 이동합니다.</translation>
    </message>
    <message>
        <source>Move node or line %2 pixels.</source>
        <translation>노드 또는 선을 %2픽셀 이동합니다.</translation>
    </message>
    <message>
        <source>Move node or line %3 pixel.</source>
        <translation>노드 또는 선을 %3픽셀 이동합니다.</translation>
    </message>
    <message>
        <source>Select node or line.</source>
        <translation>노드 또는 선을 선택합니다.</translation>
    </message>
    <message>
        <source>Select projector.</source>
        <translation>프로젝터를 선택합니다.</translation>
    </message>
    <message>
        <source>Select all nodes.</source>
        <translation>모든 노드를 선택합니다.</translation>
    </message>
</context>
<context>
    <name>_CameraMasking</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Please use mouse click to select the region of interest :</source>
        <translation>마우스를 클릭하여 관심 영역을 선택하십시오:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>_dialogAddress</name>
    <message>
        <source>Add Camera</source>
        <translation>카메라 추가</translation>
    </message>
    <message>
        <source>Mobile IP Address  </source>
        <translation>모바일 IP 주소  </translation>
    </message>
    <message>
        <source>PC IP Address</source>
        <translation>PC IP 주소</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>IP Name</source>
        <translation>IP 이름</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Fast Compute</source>
        <translation>빠른 계산</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Add a Projector</source>
        <translation>프로젝터 추가</translation>
    </message>
    <message>
        <source>Invalid IP Address.</source>
        <translation>잘못된 IP 주소입니다.</translation>
    </message>
</context>
<context>
    <name>_dialogCamSettings</name>
    <message>
        <source>Camera Settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Do you want to set the mosaic
automatically ?</source>
        <translation>모자이크를 자동으로
설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
</TS>
